// HTTP and HTTPS requests that never block a frame. Certificates are always verified.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/encoding.h"

namespace engine {

struct WebRequest {
    static constexpr float DefaultTimeout = 20;

    static WebRequest Get(std::string url);
    static WebRequest PostForm(std::string url, const FormFields& fields);

    std::string url;
    std::optional<std::string> body;  // With a body the request is a POST.
    std::vector<std::pair<std::string, std::string>> headers;
    float timeoutSeconds = DefaultTimeout;  // Real time; zero or less means no limit.
};

struct WebResponse {
    bool Succeeded() const { return error.empty(); }

    int status = 0;  // Zero when no answer came.
    std::string body;
    std::string error;  // For a status of 400 or more, the code and its reason: "404 Not Found".
    bool timedOut = false;
};

class WebClient {
public:
    using RequestId = std::uint64_t;
    using Completion = std::function<void(const WebResponse&)>;

    WebClient();
    ~WebClient();

    // Trusts the authorities in this PEM file as well as the system's.
    void SetExtraCaFile(std::filesystem::path file) { extraCaFile = std::move(file); }

    // The completion runs inside a later Poll, whatever goes wrong.
    RequestId Send(WebRequest request, Completion completion);
    // The completion will not run. A request that has ended is ignored.
    void Cancel(RequestId id);
    // How much of the answer has arrived, from 0 to 1; 1 once the request has ended.
    float Progress(RequestId id) const;
    bool IsIdle() const { return transfers.empty(); }

    // Moves the requests on and runs the completions of those that ended, in the order they were sent.
    void Poll();

private:
    class Session;
    class Transfer;

    std::filesystem::path extraCaFile;
    std::unique_ptr<Session> session;  // Made by the first request: most runs never send one.
    std::vector<std::unique_ptr<Transfer>> transfers;
    RequestId lastId = 0;
};

}  // namespace engine
