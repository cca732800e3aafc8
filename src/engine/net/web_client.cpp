/*
 * Runs HTTP transfers side by side on the caller's thread through curl's multi interface. Send
 * wraps a request in a Transfer and hands it to the Session that all transfers share. Each Poll
 * lets curl do what it can without waiting, marks the transfers that ended through Finish, and
 * then takes them off the list and runs their completions. Failures found before anything is sent
 * take the same path, so a completion never runs inside Send.
 */
#include "engine/net/web_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr int FirstRedirectStatus = 300, FirstErrorStatus = 400;
constexpr long MaxRedirects = 8;
// 256 MiB, or 268435456 bytes, for the body of one answer.
constexpr std::size_t MaxAnswerSize = std::size_t{256} << 20;

bool HasControlBreak(std::string_view text) {
    // The length is given because the characters include a zero byte, at which a plain C string
    // would end.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

WebRequest WebRequest::Get(std::string url) {
    return {.url = std::move(url)};
}

WebRequest WebRequest::PostForm(std::string url, const FormFields& fields) {
    return {.url = std::move(url),
            .body = EncodeForm(fields),
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}}};
}

class WebClient::Session {
public:
    Session() {
        // Has to run before the first curl handle is made, which is why Send creates the Session
        // ahead of any Transfer.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    CURLM* multi;
};

// One request and its curl handle. curl keeps pointers to this object, to the request's body and
// to the header list, so a Transfer must stay at one address until its handle is gone; the client
// holds each by unique_ptr.
class WebClient::Transfer {
public:
    Transfer(RequestId number, Session& owner, WebRequest content, Completion done, const std::filesystem::path& caFile)
        : id(number), completion(std::move(done)), session(owner), request(std::move(content)) {
        const auto breaksLine = [](const auto& header) { return HasControlBreak(header.first + header.second); };
        // A line break in a header would start another header, and a zero byte would cut the C
        // string short. Such a request is never given to curl; it is finished on the spot and the
        // next Poll reports it.
        if (HasControlBreak(request.url) || std::ranges::any_of(request.headers, breaksLine)) {
            Finish(CURLE_URL_MALFORMAT);
            return;
        }
        SetAddress();
        SetContent();
        if (!caFile.empty()) Trust(caFile);
        if (curl_multi_add_handle(session.multi, easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    ~Transfer() {
        // The handle leaves the multi handle before it is cleaned up, and the header list goes
        // last because curl does not copy it.
        curl_multi_remove_handle(session.multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    static Transfer& Of(CURL* handle) {
        char* transfer = nullptr;
        curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
        return *reinterpret_cast<Transfer*>(transfer);
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
        // To curl an answer of 404 is a success, so the status is tested apart from the result. A
        // POST answered by a redirect fails with "302 Found", while a GET has followed it and
        // shows the status of the final answer.
        if (result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
        } else if (status >= FirstErrorStatus || (request.body && status >= FirstRedirectStatus)) {
            // A redirect that was not followed has not answered the request either.
            response.error = fmt::format("{} {}", status, reason.empty() ? "Error" : reason);
        }
        finished = true;
    }

    float Progress() const {
        if (finished) return 1;
        curl_off_t total = 0;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // With 50 of 200 bytes here this is 0.25. While the length is unknown total is not
        // positive, and the progress stays 0 until the transfer has finished.
        return total > 0 ? std::min(1.0f, static_cast<float>(response.body.size()) / static_cast<float>(total)) : 0;
    }

    const RequestId id;
    Completion completion;
    WebResponse response;
    bool finished = false;

private:
    void SetAddress() {
        // A request that starts on https may be redirected to https only, never down to http.
        const bool secure = curl_strnequal(request.url.c_str(), "https:", 6);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
        // What is posted may be a password: it goes to the address that it was meant for, or nowhere.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.body ? 0L : 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        if (request.timeoutSeconds > 0) {
            // Rounded up because 0 means no limit to curl: 0.0004 s becomes 1 ms. curl_easy_setopt
            // is variadic and reads a long here, which lround returns.
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::lround(std::ceil(request.timeoutSeconds * 1000)));
        }
    }

    void SetContent() {
        for (const auto& [name, value] : request.headers) {
            headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        if (request.body) {
            // With the size given, the body may contain zero bytes. curl reads it from request
            // while sending, without a copy of its own.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
        }
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    }

    // Naming a file replaces the system's bundle, so the two are joined.
    void Trust(const std::filesystem::path& caFile) {
        char* systemFile = nullptr;
        curl_easy_getinfo(easy, CURLINFO_CAINFO, &systemFile);
        // The line break keeps the last line of one file from running into the first line of the
        // next when the first file does not end in one. A file that yields no content adds
        // nothing.
        std::string bundle = ReadFile(caFile).value_or("") + '\n' + ReadFile(systemFile ? systemFile : "").value_or("");
        // curl has to copy the data, since bundle is gone when this method returns.
        curl_blob blob{bundle.data(), bundle.size(), CURL_BLOB_COPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    }

    static std::size_t OnBody(char* bytes, std::size_t, std::size_t size, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->response.body;
        // Returning fewer bytes than were offered makes curl end the transfer with a write error.
        if (body.size() + size > MaxAnswerSize) return 0;
        body.append(bytes, size);
        return size;
    }

    // Keeps what follows the code in a status line such as "HTTP/1.1 404 Not Found".
    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t size, void* transfer) {
        std::string_view line(bytes, size);
        if (!line.starts_with("HTTP/")) return size;
        line = line.substr(0, line.find_first_of("\r\n"));
        // Looks for the second space: in "HTTP/1.1 404 Not Found" it is at 12, so the reason
        // starts at 13. Without a reason the text stays empty and Finish writes "404 Error". After
        // redirects the last status line wins.
        const std::size_t afterCode = line.find(' ', line.find(' ') + 1);
        static_cast<Transfer*>(transfer)->reason =
            afterCode == std::string_view::npos ? "" : line.substr(afterCode + 1);
        return size;
    }

    Session& session;
    WebRequest request;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string reason;
};

WebClient::WebClient() = default;
// Members are destroyed in reverse order, so the transfers go while the session's multi handle,
// which their destructors use, still exists. Defined here because Session and Transfer are
// incomplete types in the header.
WebClient::~WebClient() = default;

WebClient::RequestId WebClient::Send(WebRequest request, Completion completion) {
    if (!session) session = std::make_unique<Session>();
    // Ids count up from 1 and new transfers go to the end, so the list stays in the order of
    // sending.
    transfers.push_back(
        std::make_unique<Transfer>(++lastId, *session, std::move(request), std::move(completion), extraCaFile));
    return lastId;
}

void WebClient::Cancel(RequestId id) {
    std::erase_if(transfers, [&](const auto& transfer) { return transfer->id == id; });
}

float WebClient::Progress(RequestId id) const {
    const auto found = std::ranges::find_if(transfers, [&](const auto& transfer) { return transfer->id == id; });
    // An id that is not in the list has ended or was cancelled, and counts as complete.
    return found == transfers.end() ? 1 : (*found)->Progress();
}

void WebClient::Poll() {
    // With a transfer in the list the session is sure to exist; before the first Send it is null.
    if (transfers.empty()) return;
    int count = 0;
    curl_multi_perform(session->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(session->multi, &count)) {
        // Only marks the transfer. Completions wait until all messages are read, as they might
        // destroy transfers that curl still has messages about.
        if (message->msg == CURLMSG_DONE) Transfer::Of(message->easy_handle).Finish(message->data.result);
    }

    // A completion may send or cancel, so the list is searched afresh each time; what it sends waits for the next poll.
    const auto isDue = [newest = lastId](const auto& transfer) { return transfer->finished && transfer->id <= newest; };
    // The limit on ids keeps this loop finite. If the newest id is 5 and a completion sends a
    // request that fails at once as 6, that one is left for the next Poll; otherwise a completion
    // that keeps retrying would never let Poll return.
    for (auto due = std::ranges::find_if(transfers, isDue); due != transfers.end();
         due = std::ranges::find_if(transfers, isDue)) {
        // Taken off the list before the completion runs, because a Send or Cancel in there changes
        // the list. The local pointer keeps the response alive for the call and no longer, so a
        // completion must copy what it wants to keep.
        const std::unique_ptr<Transfer> transfer = std::move(*due);
        transfers.erase(due);
        if (transfer->completion) transfer->completion(transfer->response);
    }
}

}  // namespace engine
