/*
 * Runs WebClient against local HTTP and HTTPS servers and checks RawDeflate against zlib. Most
 * requests go through Fetch, which sends one, polls until the client is idle and hands back the
 * response; the cancellation test polls by hand because the order of completions is its subject.
 * Completions run during Poll, not during Send. The client is declared after the servers, so it is
 * destroyed before them.
 */
#include "engine/net/web_client.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>

#include <atomic>
#include <thread>

#include "support/certificate.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::Listening;

void PollUntilIdle(WebClient& client) {
    for (; !client.IsIdle(); client.Poll()) std::this_thread::sleep_for(1ms);
}

// The callback writes to a local by reference, so the request has to be finished before the
// return, hence the polling to idle. If no completion came, value() throws instead of passing on
// an empty answer.
WebResponse Fetch(WebClient& client, WebRequest request) {
    std::optional<WebResponse> answer;
    client.Send(std::move(request), [&](const WebResponse& response) { answer = response; });
    EXPECT_FALSE(answer) << "completions wait for a poll";
    PollUntilIdle(client);
    return answer.value();
}

TEST(WebClient, PostsFormsAndRawBodies) {
    httplib::Server server;
    server.Post("/form", [](const auto& in, auto& out) { out.body = in.get_param_value("na me"); });
    server.Post("/raw", [](const auto& in, auto& out) { out.body = in.get_header_value("X-Cat") + in.body; });
    const Listening site(server);
    WebClient client;

    // The space in the name and the &, =, + and % in the value all have a meaning in a form body,
    // so both must be escaped to arrive unchanged.
    EXPECT_EQ(Fetch(client, WebRequest::PostForm(site.Url("/form"), {{"a", "1"}, {"na me", "猫&=+%"}})).body, "猫&=+%");
    // The explicit length keeps the leading zero byte; built from the literal alone, the string
    // would be empty.
    const std::string binary("\0\1\xff", 3);
    EXPECT_EQ(Fetch(client, {site.Url("/raw"), binary, {{"X-Cat", "Mochi"}}}).body, "Mochi" + binary);
    // A line break in a header value would begin a second header, so the request has to fail.
    EXPECT_FALSE(Fetch(client, {site.Url("/raw"), "", {{"X-Cat", "a\r\nX-Dog: b"}}}).Succeeded());
}

TEST(WebClient, WhatIsPostedFollowsNoRedirect) {
    // Atomic because the handler that counts runs on a server thread while the test reads it here.
    std::atomic<int> posted = 0;
    httplib::Server elsewhere;
    elsewhere.Post("/take", [&](const auto&, auto& out) { out.body = std::to_string(++posted); });
    elsewhere.Get("/take", [](const auto&, auto& out) { out.body = "fetched"; });
    const Listening other(elsewhere);
    httplib::Server server;
    // Status 307 keeps the method and the body, so following it would post the password again to
    // the other server. A GET carries nothing of the kind and is followed.
    const auto moved = [&](const auto&, auto& out) { out.set_redirect(other.Url("/take"), 307); };
    server.Post("/moved", moved);
    server.Get("/moved", moved);
    const Listening site(server);
    WebClient client;

    EXPECT_EQ(Fetch(client, WebRequest::PostForm(site.Url("/moved"), {{"pwd", "s3cret"}})).error,
              "307 Temporary Redirect");
    EXPECT_EQ(posted, 0);
    EXPECT_EQ(Fetch(client, WebRequest::Get(site.Url("/moved"))).body, "fetched");
}

TEST(WebClient, ReportsFailuresAndReadsNoLocalFiles) {
    httplib::Server server;
    server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(300ms); });
    server.Get("/escape", [](const auto&, auto& out) { out.set_redirect("file:///etc/passwd"); });
    const Listening site(server);
    WebClient client;

    EXPECT_EQ(Fetch(client, WebRequest::Get(site.Url("/missing"))).error, "404 Not Found");
    // The handler takes 300 ms against a limit of 20 ms.
    EXPECT_TRUE(Fetch(client, {.url = site.Url("/slow"), .timeoutSeconds = 0.02f}).timedOut);
    for (const std::string& url : {site.Url("/escape"), std::string("file:///etc/passwd"), std::string()}) {
        const WebResponse response = Fetch(client, WebRequest::Get(url));
        EXPECT_FALSE(response.Succeeded()) << url;
        EXPECT_EQ(response.body, "");
    }
}

TEST(WebClient, ACompletionMayCancelAndSend) {
    WebClient client;
    std::string calls;
    WebClient::RequestId second = 0;
    // The lambda reads second by reference: it is still 0 here, but is filled in before the first
    // Poll runs the lambda.
    client.Send(WebRequest::Get("\n"), [&](const WebResponse&) {
        calls += "first ";
        client.Cancel(second);
        client.Send(WebRequest::Get("\n"), [&](const WebResponse&) { calls += "third"; });
    });
    second = client.Send(WebRequest::Get("\n"), [&](const WebResponse&) { calls += "second "; });
    // The first completion cancels the second before its turn, and the request it sends from
    // inside the callback waits for the next Poll.
    client.Poll();
    EXPECT_EQ(calls, "first ");
    client.Poll();
    EXPECT_EQ(calls, "first third");
}

TEST(WebClient, VerifiesTheCertificateAndItsName) {
    const support::Certificate certificate;
    httplib::SSLServer server(certificate.Public(), certificate.Key());
    server.Get("/", [](const auto&, auto& out) { out.body = "purr"; });
    const Listening site(server);
    WebClient client;

    EXPECT_FALSE(Fetch(client, WebRequest::Get(site.Url("/", "https://localhost"))).Succeeded());
    client.SetExtraCaFile(certificate.File());
    EXPECT_EQ(Fetch(client, WebRequest::Get(site.Url("/", "https://localhost"))).body, "purr");
    // The CA file is still set, so what fails here is the match between the certificate and the
    // host in the URL.
    EXPECT_FALSE(Fetch(client, WebRequest::Get(site.Url("/", "https://127.0.0.1"))).Succeeded());
}

TEST(Encoding, DeflateHasNoWrapper) {
    const std::string text(1000, 'm');
    std::string packed = RawDeflate(text);
    std::string unpacked(text.size(), '\0');
    z_stream stream{.next_in = reinterpret_cast<Bytef*>(packed.data()),
                    .avail_in = static_cast<uInt>(packed.size()),
                    .next_out = reinterpret_cast<Bytef*>(unpacked.data()),
                    .avail_out = static_cast<uInt>(unpacked.size())};
    // Negative window bits make zlib expect bare deflate data, with neither header nor checksum.
    // The output buffer has exactly the size of the text, so one call must reach the end of the
    // stream.
    inflateInit2(&stream, -MAX_WBITS);
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    inflateEnd(&stream);
    EXPECT_EQ(unpacked, text);
}

}  // namespace
}  // namespace engine
