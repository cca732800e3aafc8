// How this installation behaves: the build's settings, overridden key by key by the host, the game's server and an
// outside service, in rising order of weight.
#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "framework/json/json.h"

namespace client {

class ClientConfig : public engine::Tracked {
public:
    // Reads the enciphered build configuration; without a readable one the defaults stay.
    void Load();
    void Set(const framework::JObject& data);
    framework::JObject ToJson() const;

    // From the highest layer that has the key, else a JNone. The build's settings are no layer: use their fields.
    framework::JToken operator[](std::string_view name) const;
    // The host's base address of that name, if it is an https one: what goes there carries a password or a token.
    // Any other is refused, and the empty address fails a request before it opens a socket.
    std::string SecureAddress(std::string_view name) const;

    void UpdateNativeConfig(const std::optional<framework::JObject>& config) { UpdateLayer(NativeConfig, config); }
    void UpdateServerConfig(const std::optional<framework::JObject>& config) { UpdateLayer(ServerConfig, config); }
    void UpdateThirdConfig(const std::optional<framework::JObject>& config) { UpdateLayer(ThirdConfig, config); }
    // Reads the layered fields again; one whose key is in no layer keeps its value.
    void Update();

    engine::Event<> OnChange;
    framework::JObject NativeConfig, ServerConfig, ThirdConfig;

    // ---- From the build
    std::string Version;
    int VersionCode = 0;
    bool TVMode = false;
    bool Log = false;
    bool ShowFPS = false;
    std::string TaviGameAppID;
    bool SupportIAP = false;  // The layers may change this one too.

    // ---- From the layers
    bool SupportFeedback = true;
    bool SupportUserCenter = true;
    bool SupportCDKey = false;
    bool SupportQRCode = false;
    bool SupportShare = true;
    bool SupportLeaderboard = false;
    bool SupportSNS = false;
    bool SupportMoreGame = false;
    bool SupportScan = false;
    bool SupportPay = false;
    bool SupportQuit = false;
    bool SupportReview = false;
    bool CanAutoLogin = false;
    bool UseQuro = false;
    bool IsVarnic = false;
    bool IsConnectSNS = false;
    std::string QuroAppID;
    std::string TypeName = "test";
    std::string ShareURL;
    std::optional<framework::JArray> AdHideTime;

    // ---- From the platform client
    std::string CheckUpdateURL;
    std::string FeedbackURL;

private:
    void UpdateLayer(framework::JObject& layer, const std::optional<framework::JObject>& config);
};

}  // namespace client
