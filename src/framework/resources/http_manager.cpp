/*
 * Sends web requests and runs their callbacks from the frame loop. Post and Get, with their Simple
 * forms, end in Add, which hands the request to the engine's web client and keeps a record of it
 * in a list. An arriving response is only stored in that record. OnUpdate then walks the records
 * in the order of their start, applies the time-outs, runs the callbacks and drops the answered
 * requests.
 */
#include "framework/resources/http_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/system/engine.h"
#include "framework/common/lasting_object.h"

namespace framework {

HttpManager& HttpManager::Ins() {
    return Lasting<HttpManager>("HttpManager(Auto)");
}

void HttpManager::Post(std::string url, const FormFields& form, OnHttpResponse onDone, OnProgress onProgress,
                       float timeOut) {
    Ins().Add(WebRequest::PostForm(std::move(url), form), std::move(onDone), std::move(onProgress), timeOut);
}

void HttpManager::Get(std::string url, OnHttpResponse onDone, OnProgress onProgress, float timeOut) {
    Ins().Add(WebRequest::Get(std::move(url)), std::move(onDone), std::move(onProgress), timeOut);
}

void HttpManager::SimplePost(std::string url, const FormFields& form, OnHttpResponse onDone, OnProgress onProgress) {
    Post(std::move(url), form, std::move(onDone), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::SimpleGet(std::string url, OnHttpResponse onDone, OnProgress onProgress) {
    Get(std::move(url), std::move(onDone), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::Add(WebRequest content, OnHttpResponse onDone, OnProgress onProgress, float timeOut) {
    HttpRequest& request = requests.emplace_back(HttpRequest{.onDone = std::move(onDone),
                                                             .onProgress = std::move(onProgress),
                                                             .AddTime = Time::RealNow(),
                                                             .TimeOut = timeOut});
    // The time is kept here, on the frame clock.
    content.timeoutSeconds = NoTimeOut;
    // The lambda holds a reference into the list. It stays valid while other requests come and go,
    // and OnUpdate erases an element only once it has a response.
    request.www = Engine::Get().Web().Send(
        std::move(content), Bind(this, [&request](const WebResponse& response) { request.response = response; }));
}

void HttpManager::OnUpdate() {
    WebClient& web = Engine::Get().Web();
    for (auto request = requests.begin(); request != requests.end();) {
        const float progress = web.Progress(request->www);
        // A response that is already there wins over the time-out, and a limit of 0 never expires.
        // With a limit of 20, a request added at 100.0 ends in the first frame at 120.0 or later.
        if (!request->response && request->TimeOut > 0 && Time::RealNow() - request->AddTime >= request->TimeOut) {
            web.Cancel(request->www);
            request->response = WebResponse{.error = std::string(TIMEOUT_ERROR), .timedOut = true};
        }
        if (request->response && request->onDone) Guarded([&] { request->onDone(*request->response); });
        if (request->onProgress) Guarded([&] { request->onProgress(progress); });
        // The next element is looked up after the callbacks, so a request that they append is
        // still reached in this pass.
        request = request->response ? requests.erase(request) : std::next(request);
    }
}

void HttpManager::OnDestroy() {
    for (const HttpRequest& request : requests) Engine::Get().Web().Cancel(request.www);
}

}  // namespace framework
