// Matches the host's answers and events to the handlers that wait for them.
#pragma once

#include <map>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/strings.h"
#include "framework/json/json.h"
#include "framework/native/native_host.h"

namespace client {

// Nothing when the host's text is not a JSON object.
using NativeReply = std::optional<framework::JObject>;
using NativeHandler = std::function<void(const NativeReply&)>;

class NativeDelegate {
public:
    framework::CallbackId WrapCallback(NativeHandler handler);
    // The handler runs once, a frame later, even when the host answers inside the call.
    void OnCallback(framework::CallbackId id, std::string_view content);

    void RegisterEvent(std::string_view event, engine::Owner owner, NativeHandler handler);
    void RemoveEvent(std::string_view event, engine::Owner owner);
    // The handlers run at once.
    void OnEvent(std::string_view event, std::string_view content) const;

private:
    engine::StringMap<engine::Event<const NativeReply&>> evtList;
    std::map<framework::CallbackId, NativeHandler> cbList;
    framework::CallbackId cbID = 0;
};

}  // namespace client
