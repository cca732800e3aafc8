#include "app/start_up.h"

#include "app/player_services.h"
#include "client/ads/ads_module.h"
#include "client/core/client.h"
#include "client/core/services.h"
#include "economy/inventory/misc_config.h"
#include "engine/assets/template.h"
#include "engine/storage/preferences.h"
#include "engine/system/engine.h"
#include "framework/common/hooks.h"
#include "framework/common/timer.h"
#include "framework/text/localization.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_dialog.h"
#include "home/room/room_manager.h"
#include "story/home_screen/main_board.h"

namespace app {

using namespace client;
using namespace framework;

namespace {

constexpr std::pair<std::string_view, std::string_view> StorageProblemKeys[] = {
    {Preferences::WriteFailed, "SAVE_WRITE_FAILED"},
    {Preferences::CopyRestored, "SAVE_COPY_RESTORED"},
    {Preferences::SaveLost, "SAVE_LOST"},
};

bool LoadPlayer() {
    try {
        economy::MiscConfig::Load();
        Services::LoadServices(AddPlayerServices);
        return true;
    } catch (const std::exception& error) {
        Log::Error("The player services could not be loaded: {}", error.what());
        return false;
    }
}

}  // namespace

void StartUp::OnCreate() {
    Engine::Get().storageProblem.Add(this, &StartUp::OnStorageProblem);
}

void StartUp::OnStart() {
    Localization::Use(Localization::StartLanguage());
    Client::Create();
    ConnectFramework();
    Client::Ins->Init(Bind(this, [this] { OnClientReady(); }));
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
    if (!LoadPlayer()) {
        CommonDialog::Alert(LocalizedUtil::T("SAVE_LOAD_FAILED"), [] { Engine::Get().RequestQuit(); });
        return;
    }
    story::MainBoard::Show();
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
