/*
 * Starts the bridge to the host and settles the ID of this installation. Init listens for
 * configuration updates, installs the BridgeListener and then starts the host, whose reply fills
 * the configuration and the login data before `done` runs. The listener looks up the current
 * client at each call, so it is not tied to the one that installed it.
 */
#include "client/native/native_module.h"

#include "client/accounts/login_module.h"
#include "client/core/client.h"
#include "client/core/defines.h"
#include "engine/core/time.h"
#include "engine/storage/cipher.h"
#include "engine/system/engine.h"
#include "framework/storage/encrypted_prefs.h"

namespace client {

using namespace framework;

namespace {

// What a system answers when its owner has asked not to be tracked.
constexpr std::string_view WithheldDeviceID = "00000000-0000-0000-0000-000000000000";

// Hands the host's words to whichever client is the current one.
class BridgeListener : public NativeListener {
public:
    void OnCallback(CallbackId id, std::string_view content) override {
        // With no client there is no handler to reach, and the answer is dropped.
        if (Client::Ins) Client::Ins->Native->nativeDelegate.OnCallback(id, content);
    }

    void OnEvent(std::string_view event, std::string_view content) override {
        if (Client::Ins) Client::Ins->Native->nativeDelegate.OnEvent(event, content);
    }
};

// Tells installations apart without saying anything about the machine.
std::string MakeInstallationID() {
    // The time makes the result differ from call to call, so GetDeviceID has to store it.
    return engine::Md5Hex(fmt::format("{} {}", engine::Engine::Get().Setup().seed, engine::WallClock::UnixMillis()));
}

}  // namespace

void NativeModule::Init(engine::Action done) {
    RegisterEvent(Defines::ConfigUpdateEvent, this,
                  [](const NativeReply& config) { Client::Ins->Config.UpdateThirdConfig(config); });
    // In place before Init, whose own answer comes back through it.
    Host().SetCallback(std::make_unique<BridgeListener>());
    Host().Init(Wrap([done](const NativeReply& reply) {
        // A reply that is no JSON object counts as an empty one, so `done` is still called.
        const JObject answer = reply.value_or(JObject());
        Client::Ins->Config.UpdateNativeConfig(answer["Config"].OptObject());
        Client::Ins->Login->LoginData = answer["LoginData"].GetObject();
        done();
    }));
}

std::string NativeModule::GetDeviceID() {
    if (deviceID.empty()) deviceID = EncryptedPrefs::GetString(Defines::SettingUDID);
    if (deviceID.empty()) {
        deviceID = Host().GetDeviceID();
        // Done before the tests below, so an ID made only of spaces counts as empty and is
        // replaced.
        std::erase(deviceID, ' ');
        if (deviceID.empty() || deviceID == WithheldDeviceID) deviceID = MakeInstallationID();
        EncryptedPrefs::SetString(Defines::SettingUDID, deviceID);
    }
    return deviceID;
}

void NativeModule::RequestTracking(Handler reply) {
    if (reply) reply(JObject{{"Status", true}});
}

}  // namespace client
