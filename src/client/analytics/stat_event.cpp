#include "client/analytics/stat_event.h"

#include "client/analytics/analytcs_module.h"
#include "client/core/client.h"

namespace client {

constinit const StatEvent StatEvent::LevelProgress("LevelProgress");
constinit const StatEvent StatEvent::RoomUnlock("RoomUnlock");
constinit const StatEvent StatEvent::RoomCompletion("RoomCompletion");
constinit const StatEvent StatEvent::PlotProgress("PlotProgress");
constinit const StatEvent StatEvent::CatLevel("CatLevel");
constinit const StatEvent StatEvent::TaskCatPaw("TaskCatPaw");
constinit const StatEvent StatEvent::Task("Task");
constinit const StatEvent StatEvent::AdPoint("AdPoint");
constinit const StatEvent StatEvent::LuckySpin("LuckySpin");
constinit const StatEvent StatEvent::SavingPot("SavingPot");
constinit const StatEvent StatEvent::Snail("Snail");
constinit const StatEvent StatEvent::Strength("Strength");
constinit const StatEvent StatEvent::Revival("Revival");
constinit const StatEvent StatEvent::LevelWin("LevelWin");
constinit const StatEvent StatEvent::LuckyDraw("LuckyDraw");
constinit const StatEvent StatEvent::OnlineBox("OnlineBox");
constinit const StatEvent StatEvent::DecorateItem("DecorateItem");
constinit const StatEvent StatEvent::Pause("Pause");
constinit const StatEvent StatEvent::ItemByAd("ItemByAd");
constinit const StatEvent StatEvent::RefreshBtn("RefreshBtn");

void StatEvent::Trigger(const framework::JObject& parameters) const {
    Client::Ins->Analytcs->Event(id, parameters);
}

}  // namespace client
