// The game, with the steps that every test of something for sale takes.
#pragma once

#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/shop/shop_dialog.h"
#include "framework/common/utils.h"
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

    // Buys the shop's first coin pack with just the diamonds that it says it costs.
    void ExpectTheCoinShopToChargeWhatItShows() {
        const framework::JToken pack = framework::Utils::GetLocalJson("ShopCoinData")[0];
        const int price = pack["CostAmount"].AsInt(), amount = pack["BuyAmount"].AsInt();
        EXPECT_GE(price, 1);
        Give(economy::ItemType::Diamond, price - Diamonds());
        const int coins = Coins();
        economy::ShopDialog::Show();
        Tap("Coins0/Buy");
        EXPECT_TRUE(Shows(fmt::format("{}", price)));
        Tap("Confirm");
        EXPECT_EQ(Diamonds(), 0);
        EXPECT_EQ(Coins(), coins + amount);
    }

    void CloseReward() {
        ASSERT_TRUE(IsOpen("UI/GetItemDialog"));
        framework::ModMenu::Ins()->Back();
        Frames(1);
    }
};

}  // namespace support
