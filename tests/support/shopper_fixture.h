// The game, with the steps that every test of something for sale takes.
#pragma once

#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "framework/ui/stack/ui_mod.h"
#include "support/game_fixture.h"

namespace support {

class ShopperFixture : public GameFixture {
protected:
    static int Held(economy::ItemType type) { return client::Services::Common->GetItemAmount(type); }
    static int Coins() { return Held(economy::ItemType::Coin); }
    static int Diamonds() { return Held(economy::ItemType::Diamond); }
    static void Give(economy::ItemType type, int amount) { client::Services::Common->ChangeItemAmount(type, amount); }

    // Taps the control and confirms in the practice store.
    void Pay(std::string_view control) {
        Tap(control);
        Until("Desktop/PracticeStore");
        Tap("Confirm");
        Frames(3);
    }

    void CloseReward() {
        ASSERT_TRUE(IsOpen("UI/GetItemDialog"));
        framework::ModMenu::Ins()->Back();
        Frames(1);
    }
};

}  // namespace support
