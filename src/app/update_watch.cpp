/*
 * Asks the update manager for news, with this object as the listener that hears the outcome. A
 * passed check stores its time, which holds back further checks until the interval is over, and
 * restarts the game if a patch was found on the way.
 */
#include "app/update_watch.h"

#include "client/core/client.h"
#include "client/native/native_module.h"
#include "engine/core/per_run.h"
#include "framework/common/time_util.h"

namespace app {

using namespace framework;
using client::Client;

namespace {

constexpr std::int64_t CheckInterval = 3 * TimeUtil::OneH;

// Outlasts the restart that follows a patch. 0 until a check has passed.
std::int64_t& PassUpdateTime() {
    struct LastPass {
        std::int64_t time = 0;
    };
    return PerRun<LastPass>().time;
}

}  // namespace

void UpdateWatch::CheckUpdateIfNeed() {
    // While the time is still 0 the difference is the whole timestamp, so the first check goes
    // out. Exactly three hours after a pass is still too early.
    if (TimeUtil::Timestamp() - PassUpdateTime() <= CheckInterval) return;
    const Client& client = *Client::Ins;
    const JObject data{{"appId", client.Config.TaviGameAppID},
                       {"pkgType", client.Native->GetPkgType()},
                       {"udid", client.Native->GetDeviceID()}};
    UpdateManager::Ins().CheckUpdate(client.Config.CheckUpdateURL, data, this);
}

void UpdateWatch::OnResume() {
    // Coming back to the game only repeats a check that has passed before; the first one belongs
    // to the start-up.
    if (PassUpdateTime() != 0 && Client::IsInited()) CheckUpdateIfNeed();
}

void UpdateWatch::OnPassUpdate() {
    // Stored before the restart, or the restarted game would check again at once.
    PassUpdateTime() = TimeUtil::Timestamp();
    if (std::exchange(hasPatch, false)) Client::Ins->RestartGame();
}

void UpdateWatch::OnFindMainUpdate(const std::string&) {
    UpdateManager::Ins().GoToMainUpdate();
}

void UpdateWatch::OnFindPatchUpdate(const std::string& info, float size) {
    Log::Info("Find patch: {}, {}", info, size);
    hasPatch = true;
    UpdateManager::Ins().GotoPatchUpdate();
}

void UpdateWatch::OnError(const std::string& error) {
    Log::Error("热更新出错: {}", error);
}

}  // namespace app
