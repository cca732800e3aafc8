/*
 * Carries what the host says to the handlers in the game. WrapCallback files a handler under a new
 * number for the host, and OnCallback takes it out by that number and has the client run it a
 * frame later. Event handlers are filed by name instead, stay there after a call, and run inside
 * OnEvent.
 */
#include "client/native/native_delegate.h"

#include "client/core/client.h"

namespace client {

using namespace framework;

namespace {

NativeReply ParseReply(std::string_view content) {
    return JToken::OptParse(content).GetObject();
}

// Takes both by value: the coroutine outlives the call that starts it, so references could dangle.
engine::Routine DeliverNextFrame(NativeHandler handler, NativeReply reply) {
    co_await engine::NextFrame();
    handler(reply);
}

}  // namespace

CallbackId NativeDelegate::WrapCallback(NativeHandler handler) {
    if (!handler) return NoCallback;
    cbList[++cbID] = std::move(handler);
    return cbID;
}

void NativeDelegate::OnCallback(CallbackId id, std::string_view content) {
    // Taking the entry out means that a second answer with the same number, like an unknown
    // number, is ignored.
    if (auto waiting = cbList.extract(id)) {
        // Parsed now, because the view's text may be gone by the next frame.
        Client::Ins->Start(DeliverNextFrame(std::move(waiting.mapped()), ParseReply(content)));
    }
}

void NativeDelegate::RegisterEvent(std::string_view event, engine::Owner owner, NativeHandler handler) {
    evtList[std::string(event)].Add(owner, std::move(handler));
}

void NativeDelegate::RemoveEvent(std::string_view event, engine::Owner owner) {
    if (const auto found = evtList.find(event); found != evtList.end()) found->second.Remove(owner);
}

void NativeDelegate::OnEvent(std::string_view event, std::string_view content) const {
    if (const auto found = evtList.find(event); found != evtList.end()) found->second(ParseReply(content));
}

}  // namespace client
