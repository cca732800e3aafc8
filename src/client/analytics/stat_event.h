// The analytics events: `StatEvent::Strength.Trigger({{"OpenCount", 1}})`.
#pragma once

#include <string_view>

#include "framework/json/json.h"

namespace client {

class StatEvent {
public:
    static const StatEvent LevelProgress, RoomUnlock, RoomCompletion, PlotProgress, CatLevel, TaskCatPaw, Task, AdPoint,
        LuckySpin, SavingPot, Snail, Strength, Revival, LevelWin, LuckyDraw, OnlineBox, DecorateItem, Pause, ItemByAd,
        RefreshBtn;

    explicit constexpr StatEvent(std::string_view eventId) : id(eventId) {}

    void Trigger(const framework::JObject& parameters = {}) const;

private:
    std::string_view id;
};

}  // namespace client
