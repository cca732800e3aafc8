#include "desktop/desktop_host.h"

#include <algorithm>

#include "desktop/practice_store.h"
#include "desktop/video_clip.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/system/engine.h"

namespace desktop {

using namespace engine;
using namespace framework;

namespace {

// Bytes are tested as unsigned, because a signed char would make every UTF-8 byte above 127
// negative and so count it as a control character.
bool IsWebAddress(std::string_view url) {
    const bool hasControl = std::ranges::any_of(url, [](unsigned char c) { return c < ' '; });
    return !hasControl && (HasScheme(url, "http") || HasScheme(url, "https"));
}

}  // namespace

DesktopHost::DesktopHost(HostSetup hostSetup) : setup(std::move(hostSetup)) {
    // The end of a pause is when the settings file is read again, so edits made meanwhile reach
    // the game without a restart.
    Engine::Get().pauseChanged.Add(this, [this](bool paused) {
        if (!paused) AnnounceChangedSettings();
    });
}

void DesktopHost::Lacks(std::string_view feature) {
    Log::Info("[Host] The desktop does not have {}", feature);
}

void DesktopHost::Answer(CallbackId id, const JObject& answer) {
    // Does nothing before SetCallback has supplied a listener, or when the caller passed
    // NoCallback because it wants no answer.
    if (listener && id != NoCallback) listener->OnCallback(id, answer.ToString());
}

void DesktopHost::Refuse(CallbackId id) {
    if (listener && id != NoCallback) listener->OnCallback(id, "");
}

void DesktopHost::Raise(std::string_view event, const JObject& content) {
    if (listener) listener->OnEvent(event, content.ToString());
}

JObject DesktopHost::ReadSettings() const {
    const std::optional<std::string> text = ReadFile(setup.settingsFile);
    // A missing file is normal and gives empty settings silently, while a file that holds
    // something other than an object also logs a warning.
    if (!text) return {};
    const std::optional<JObject> parsed = JToken::OptParse(*text).GetObject();
    if (!parsed) Log::Warning("{} is not a JSON object, and is ignored", setup.settingsFile.string());
    return parsed.value_or(JObject());
}

void DesktopHost::Init(CallbackId reply) {
    // The copy sent here is the baseline against which AnnounceChangedSettings compares later.
    settings = ReadSettings();
    Answer(reply, {{"Config", settings}});
}

void DesktopHost::AnnounceChangedSettings() {
    const JObject current = ReadSettings();
    // Compares the parsed settings written back as text, so a change of spacing alone in the file
    // raises no event.
    if (current.ToString() == settings.ToString()) return;
    settings = current;
    Raise(host_event::ConfigUpdate, settings);
}

std::string DesktopHost::GetDeviceInfo() {
    const EngineSetup& device = Engine::Get().Setup();
    return JObject{{"os", "Linux"},
                   {"language", device.deviceLanguage},
                   {"width", device.screenSize.x},
                   {"height", device.screenSize.y}}
        .ToString();
}

void DesktopHost::ReportEvent(Text actionId, const EventParameters& parameters) {
    JObject line;
    for (const auto& [name, value] : parameters)
        line.Set(name, std::visit([](const auto& v) { return JToken(v); }, value));
    Log::Info("[Analytics] {} {}", actionId, line.ToString());
}

void DesktopHost::LocalNotification(Text title, Text message, std::int64_t unixMillis, bool daily) {
    Log::Info("[Notification] At {}{}: {}: {}", unixMillis / 1000, daily ? " and daily" : "", title, message);
}

void DesktopHost::CleanNotification() {
    Log::Info("[Notification] Cleared");
}

// Addresses can carry an account's token, so they stay out of the log.
void DesktopHost::OpenWebView(Text url) {
    if (!IsWebAddress(url)) {
        Log::Warning("[Host] Only http and https addresses are opened");
    } else if (setup.openBrowser) {
        setup.openBrowser(std::string(url));
    }
}

void DesktopHost::OpenPageFromSettings(std::string_view key) {
    // A key that is absent or is not a string is only logged. The address itself is checked in
    // OpenWebView.
    if (!settings[key].IsString()) return Lacks(fmt::format("a setting for {}", key));
    OpenWebView(settings[key].AsString());
}

void DesktopHost::SavePhoto(CallbackId reply, Text fileName, Text png) {
    constexpr std::filesystem::perms Readable{0644};
    const std::filesystem::path path = setup.picturesFolder / fileName;
    // Accepts "cat.png" but not "cat.jpg" or "../cat.png". An absolute name would replace the
    // pictures folder when the path is joined, and the test for a slash rejects that too.
    const bool isPlainName = fileName.find('/') == Text::npos && path.extension() == ".png";
    if (!isPlainName || png.empty() || !WriteFile(path, png, Readable)) return Refuse(reply);
    Answer(reply, {{"Path", path.string()}});
}

void DesktopHost::Quit() {
    Engine::Get().RequestQuit();
}

void DesktopHost::Login(Text ext, CallbackId reply) {
    // The visitor's id is the device id sent in ext, so the same device id gives the same account.
    Answer(reply, {{"type", "visitor"}, {"openid", JObject::OptParse(ext)["deviceid"].OptString()}});
}

void DesktopHost::Logout() {
    Raise(host_event::Logout, {});
}

void DesktopHost::Order(Text order, CallbackId reply) {
    const std::optional<JObject> request = JToken::OptParse(order).GetObject();
    // One sheet at a time: a second order is refused at once, and the open one stays as it is.
    if (!request || PracticeStore::Ins()) return Refuse(reply);
    // The order id is copied out of the request, since the lambda runs only when the sheet closes,
    // after this method has returned.
    PracticeStore::Show(*request, Bind(this, [this, reply, orderId = (*request)["orderId"]](bool confirmed) {
        if (!confirmed) return Refuse(reply);
        Answer(reply, {{"Practice", true}});
        // Only an order that a server made has a result to fetch.
        if (orderId.IsValid()) Raise(host_event::IAPResult, {});
    }));
}

// The practice store has no prices of its own, apart from those that the settings give it.
void DesktopHost::UpdatePrice(Text products) {
    const JObject listed = settings["StorePrices"].OptObject();
    JObject prices;
    for (const std::string& storeId : JObject::OptParse(products).Keys()) {
        // A product without a string price in the settings is skipped, and if none is left no
        // event is raised.
        if (listed[storeId].IsString()) prices.Set(storeId, listed[storeId]);
    }
    if (prices.Count() > 0) Raise(host_event::IAPUpdate, prices);
}

void DesktopHost::UpdateAdsConfig(Text config) {
    Log::Info("[Ads] {}", config);
}

bool DesktopHost::IsVideoAdsReady(Text) {
    // Matches the check in PlayClip, which turns down a clip while another is showing.
    return !VideoClip::Ins();
}

void DesktopHost::ShowBannerAds(Text, CallbackId start, CallbackId finish) {
    // There is no banner to wait for, so both callbacks are answered immediately, start first.
    Answer(start, {});
    Answer(finish, {});
}

void DesktopHost::PlayClip(bool rewarded, CallbackId start, CallbackId finish) {
    // When a clip is already open, only finish is answered, with a false status, and start is
    // never called.
    if (VideoClip::Ins()) return Answer(finish, {{"Status", false}});
    Answer(start, {});
    VideoClip::Show(rewarded, Bind(this, [this, finish](bool watched) { Answer(finish, {{"Status", watched}}); }));
}

}  // namespace desktop
