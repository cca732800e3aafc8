#include "app/start_up.h"

#include "app/player_services.h"
#include "client/accounts/login_board.h"
#include "client/ads/ads_module.h"
#include "client/core/client.h"
#include "client/core/services.h"
#include "economy/inventory/misc_config.h"
#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "engine/storage/preferences.h"
#include "engine/system/engine.h"
#include "framework/common/hooks.h"
#include "framework/common/timer.h"
#include "framework/resources/res_manager.h"
#include "framework/storage/encrypted_prefs.h"
#include "framework/text/localization.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_dialog.h"
#include "framework/ui/focus/focus_manager.h"
#include "home/room/room_manager.h"
#include "story/home_screen/main_board.h"

namespace app {

using namespace client;
using namespace framework;

namespace {

// Patches stay off until there is a server for them.
constexpr bool UpdatesEnabled = false;

constexpr std::string_view DownloadsSetAside = "downloads set aside";

constexpr std::pair<std::string_view, std::string_view> StorageProblemKeys[] = {
    // Writing
    {Preferences::WriteFailed, "SAVE_WRITE_FAILED"},
    {Preferences::WriteRefused, "SAVE_WRITE_REFUSED"},
    {Preferences::WriteMoved, "SAVE_WRITE_MOVED"},
    {Preferences::WriteBroken, "SAVE_WRITE_BROKEN"},
    // Loading
    {Preferences::CopyRestored, "SAVE_COPY_RESTORED"},
    {Preferences::SaveLost, "SAVE_LOST"},
    {Preferences::PartLost, "SAVE_PART_LOST"},
    {DownloadsSetAside, "UPDATE_SET_ASIDE"},
};

void UseRemoteControl() {
    Instantiate("Television/Remote");
    FocusManager::Ins().SetEnable(true);
}

bool TryLoadPlayer() {
    economy::MiscConfig::Load();
    Services::LoadServices(AddPlayerServices);
    // Only a start that read everything soundly may become the copy that stands in for a damaged save.
    Engine::Get().Prefs().KeepAsSafetyCopy();
    return true;
}

// No file in the download folder may stop every start: a start that fails with downloads is tried once more on the
// built-in data alone. `withoutDownloads` is then set.
bool LoadPlayer(bool& withoutDownloads) {
    try {
        return TryLoadPlayer();
    } catch (const std::exception& error) {
        if (!ResManager::Ins().HasDownloads()) {
            Log::Error("The player services could not be loaded: {}", error.what());
            return false;
        }
        ResManager::Ins().SetAllAside(error.what());
        withoutDownloads = true;
    }
    try {
        return TryLoadPlayer();
    } catch (const std::exception& error) {
        Log::Error("The player services could not be loaded: {}", error.what());
        return false;
    }
}

}  // namespace

void StartUp::Describe(Type<StartUp>& type) {
    type.Field("title", &StartUp::title);
}

void StartUp::OnCreate() {
    Engine::Get().storageProblem.Add(this, &StartUp::OnStorageProblem);
}

void StartUp::OnStart() {
    EncryptedPrefs::CheckAll();
    Localization::Use(Localization::StartLanguage());
    // Its texts are read when it is first shown, and so only now.
    title->SetActive(true);
    Client::Create();
    ConnectFramework();
    if (Client::Ins->Config.TVMode) UseRemoteControl();
    UpdateManager::Ins().Init(Client::Ins->Config.VersionCode, UpdatesEnabled);
    Client::Ins->Init(Bind(this, [this] { OnClientReady(); }));
}

void StartUp::OnApplicationPause(bool paused) {
    if (!paused) updates.OnResume();
}

void StartUp::ConnectFramework() {
    Hooks& hooks = Hooks::Get();
    hooks.showBanner = [] { Client::Ins->Ads->ShowBanner(); };
    hooks.playHomeMusic = [] {
        if (home::RoomManager::Ins()) home::RoomManager::Ins()->PlayMusic();
    };
    hooks.configFlag = [](const std::string& key) { return Client::Ins->Config[key].OptBool(); };
    Client::Ins->Config.OnChange.Add(this, [] { Hooks::Get().configChanged(); });
}

void StartUp::OnClientReady() {
    bool withoutDownloads = false;
    if (!LoadPlayer(withoutDownloads)) {
        CommonDialog::Alert(LocalizedUtil::T("SAVE_LOAD_FAILED"), [] { Engine::Get().RequestQuit(); });
        return;
    }
    if (withoutDownloads) OnStorageProblem(std::string(DownloadsSetAside));
    updates.CheckUpdateIfNeed();
    if (Client::Ins->Config.SupportIAP) {
        LoginBoard::Show();
    } else {
        story::MainBoard::Show();
    }
    Start(EnterHome());
}

// The room comes with a loading screen and the story, and neither may get ahead of the login.
Routine StartUp::EnterHome() {
    while (!story::MainBoard::Ins()) co_await NextFrame();
    title->Destroy();
    Instantiate("Home/Scene");
    isReady = true;
    TellStorageProblem();
}

void StartUp::OnStorageProblem(const std::string& problem) {
    for (const auto& [message, key] : StorageProblemKeys) {
        if (message == problem) storageProblem = key;
    }
    if (isReady) TellStorageProblem();
}

void StartUp::TellStorageProblem() {
    if (storageProblem.empty()) return;
    Timer::WaitDialog([key = std::exchange(storageProblem, {})] { CommonDialog::Alert(LocalizedUtil::T(key)); });
}

}  // namespace app
