/*
 * Holds the pot's coins up to a ceiling, stores them with the video count in one record, and
 * raises the events that the pot's button follows.
 */
#include "economy/pot/saving_pot_service.h"

#include "client/core/defines.h"
#include "economy/inventory/misc_config.h"
#include "framework/common/utils.h"

namespace economy {

using namespace framework;
using client::Defines;

void SavingPotService::Load() {
    const JToken record = Utils::GetJson(Defines::SavingPotInfo);
    SavedMoney = record["SavedMoney"].OptInt();
    AdCount = record["AdCount"].OptInt();
}

void SavingPotService::Save() {
    Utils::SaveJson(Defines::SavingPotInfo, JObject{{"SavedMoney", SavedMoney}, {"AdCount", AdCount}});
}

bool SavingPotService::IsCollectable() const {
    return SavedMoney >= MiscConfig::MinSavingPot;
}

void SavingPotService::AddMoney(int money) {
    const int room = MiscConfig::MaxSavingPot - SavedMoney;
    if (room <= 0) return;
    // Read before the coins go in, so that only the crossing is announced. With a minimum of 100,
    // going from 90 to 120 raises the event and from 120 to 150 does not.
    const bool wasCollectable = IsCollectable();
    SavedMoney += std::min(money, room);
    OnMoneyChange();
    if (!wasCollectable && IsCollectable()) OnStateChange(true);
}

void SavingPotService::ResetMoney(const std::function<void(int)>& onDone) {
    // The callback runs while the pot still holds its coins, so anything it added to the pot would
    // be wiped by the reset.
    onDone(SavedMoney);
    SavedMoney = 0;
    OnMoneyChange();
    OnStateChange(false);
}

}  // namespace economy
