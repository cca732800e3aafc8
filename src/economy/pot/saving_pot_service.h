// The saving pot: combos on the board drop coins into it, and the player empties it for videos or diamonds.
#pragma once

#include "client/core/service.h"
#include "engine/core/event.h"

namespace economy {

class SavingPotService : public client::IService {
public:
    void Load() override;
    void Save() override;

    // A full pot takes no more.
    void AddMoney(int money);
    // Hands the coins to the callback and empties the pot.
    void ResetMoney(const std::function<void(int coins)>& onDone);
    bool IsCollectable() const;

    int SavedMoney = 0;
    // Videos watched towards the free payout.
    int AdCount = 0;

    // True when the pot becomes collectable, false when it is emptied.
    engine::Event<bool> OnStateChange;
    engine::Event<> OnMoneyChange;
};

}  // namespace economy
