/*
 * Shows the reward for a completed room and pays it in the same step. Show passes the room's
 * address through the overlay to OnUIShowArgs, which marks the reward as collected, adds the free
 * energy time and then hands out the items.
 */
#include "home/progress/decorate_reward.h"

#include "economy/energy/strength_service.h"
#include "economy/inventory/common_service.h"
#include "economy/rewards/item_icon.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "framework/common/time_util.h"
#include "framework/ui/stack/ui_mod.h"

namespace home {

void DecorateReward::Describe(Type<DecorateReward>& type) {
    type.Field("strengthTimeText", &DecorateReward::strengthTimeText);
    type.Field("icons", &DecorateReward::icons);
    type.Handler("OnUIShowArgs", &DecorateReward::OnUIShowArgs);
}

void DecorateReward::Show(RoomInfo& room) {
    ModMenu::Ins()->Overlay({"UI/AlphaBG", "UI/DecorateReward"}, &room);
}

void DecorateReward::OnUIShowArgs(RoomInfo* room) {
    // RoomItem checks this flag, so its next click enters the room instead of opening this dialog
    // again.
    room->CompleteReward = true;
    strengthTimeText->SetText(TimeUtil::FormatTime(room->StrengthTime));
    Services::Strength->AddFreeTime(room->StrengthTime);

    economy::ItemIcon::Fill(icons, room->DecorateRewards);
    // What is paid matches what is seen: with 4 rewards and 3 icons, the first 3 are paid.
    const std::size_t shown = std::min(icons.size(), room->DecorateRewards.size());
    for (std::size_t i = 0; i < shown; ++i) Services::Common->ChangeItemAmount(room->DecorateRewards[i]);
}

}  // namespace home
