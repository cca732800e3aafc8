// The game's rules for advertisements: rewards for videos, the ad-free period and how often an interstitial shows.
#pragma once

#include <cstdint>

#include "client/core/service.h"
#include "engine/core/event.h"
#include "engine/core/strings.h"
#include "engine/routine/routine.h"

namespace client {

class AdService : public IOnlyLoadService {
public:
    void Load() override;

    // `finish` pays the reward. It runs inside this call during an ad-free period, else some frames later, and not at
    // all (the player gets a tip) when there is no video or it is left early.
    void ShowVideo(engine::Action finish, engine::Action start = {});
    void ShowInter(std::string_view placement, engine::Action finish = {}, engine::Action start = {});
    // Counts a request, and says whether it is this placement's turn.
    bool CheckInter(std::string_view placement);
    void ShowBanner();
    void HideBanner();

    // Adds to what is left of a running period.
    void EnableRemoveAds(std::int64_t seconds);
    bool IsRemoveAdsEnable() const { return removeAdsEnable; }
    // The Unix second at which the last period ends or ended; 0 when there never was one.
    std::int64_t DisappearTime() const { return disappearTime; }

    // The seconds left, every second of a period; the last value is negative.
    engine::Event<std::int64_t> RemoveAdsTimeChanged;

private:
    void StartPeriodCheck();
    void CheckPeriod();
    void SetRemoveAds(bool remove);

    bool removeAdsEnable = false;
    std::int64_t disappearTime = 0;
    engine::RoutineHandle periodCheck;
    engine::StringMap<int> interCounts;
};

}  // namespace client
