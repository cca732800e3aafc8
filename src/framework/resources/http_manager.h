// Form posts and plain requests with a time-out, whose callbacks run in the frame loop in the order of their start.
#pragma once

#include <list>

#include "engine/net/web_client.h"
#include "engine/scene/component.h"
#include "framework/common/uses_engine.h"

namespace framework {

class HttpManager : public Component {
public:
    static constexpr float DEFAUT_TIMEOUT = 20;
    static constexpr float NoTimeOut = 0;
    static constexpr std::string_view TIMEOUT_ERROR = "TimeOut";

    using OnHttpResponse = std::function<void(const WebResponse&)>;
    // From 0 to 1: in every frame of the request, and once more after the response.
    using OnProgress = std::function<void(float)>;

    // The answer comes on a later frame, whatever goes wrong. Either callback may be empty.
    static void Post(std::string url, const FormFields& form, OnHttpResponse onDone, OnProgress onProgress,
                     float timeOut);
    static void Get(std::string url, OnHttpResponse onDone, OnProgress onProgress, float timeOut);
    static void SimplePost(std::string url, const FormFields& form, OnHttpResponse onDone, OnProgress onProgress = {});
    static void SimpleGet(std::string url, OnHttpResponse onDone, OnProgress onProgress = {});

private:
    struct HttpRequest {
        WebClient::RequestId www = 0;
        OnHttpResponse onDone;
        OnProgress onProgress;
        double AddTime = 0;
        float TimeOut = 0;
        std::optional<WebResponse> response;
    };

    static HttpManager& Ins();
    void Add(WebRequest content, OnHttpResponse onDone, OnProgress onProgress, float timeOut);
    void OnUpdate() override;
    void OnDestroy() override;

    // A list, so that a request stays where it is while callbacks add others.
    std::list<HttpRequest> requests;
};

}  // namespace framework
