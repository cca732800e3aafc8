/*
 * Buys from the shop through its buttons and confirmation dialog, and checks balances, gift cards,
 * navigation and discounts. A purchase needs enough currency first and a confirmation second. The
 * last test skips the screen and computes prices straight from the shop data, with the cat's
 * discount coming from the cat service.
 */
#include "economy/mall/mall_dialog.h"
#include "economy/shop/shop_dialog.h"
#include "home/cats/cat_service.h"
#include "support/shopper_fixture.h"

namespace economy {
namespace {

using namespace framework;
using client::Services;

using ShopTest = support::ShopperFixture;

TEST_F(ShopTest, NothingIsSoldWithoutTheMoneyAndAYes) {
    Give(ItemType::Diamond, 19);
    ShopDialog::Show();
    // 19 diamonds are too few, so the question is not even asked.
    Tap("Coins0/Buy");
    EXPECT_FALSE(IsOpen("UI/CommonDialog"));

    Give(ItemType::Diamond, 55);
    Tap("Coins0/Buy");
    Tap("Cancel");
    EXPECT_EQ(Diamonds(), 74);
    Tap("Coins0/Buy");
    Tap("Confirm");
    EXPECT_EQ(Coins(), 200);
    EXPECT_FALSE(IsOpen("UI/ShopDialog"));

    ShopDialog::Show(ShopDialog::GamePropTab);
    Tap("Prop304/Buy");
    Tap("Confirm");
    // The two confirmed purchases together use up exactly the 74 diamonds.
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Held(ItemType::ClearCross), 3);
}

TEST_F(ShopTest, TheCurrencyBarLeavesItsOwnScreenAsItIs) {
    ShopDialog::Show(ShopDialog::CatPropTab);
    // The Ref turns false once the dialog is destroyed, so it tells whether the same dialog is
    // still there or was opened anew.
    const Ref<ShopDialog> shop = ShopDialog::Ins();
    Tap("TopPanel/Coins");
    EXPECT_TRUE(shop);

    Tap("TopPanel/Diamonds");
    const Ref<MallDialog> mall = MallDialog::Ins();
    Tap("TopPanel/Diamonds");
    EXPECT_TRUE(mall);
    EXPECT_FALSE(shop);
}

TEST_F(ShopTest, EachGiftCardCanBeHadOnce) {
    Give(ItemType::Diamond, 60);
    ShopDialog::Show(ShopDialog::CatPropTab);
    Tap("GiftCard/Video");
    WatchVideo();
    CloseReward();
    EXPECT_EQ(Held(ItemType::CatFood), 3);
    EXPECT_FALSE(playtest::FindControl("GiftCard/Video"));

    // Going back to a tab must not add its cards a second time, so the number of children has to
    // match the number of props.
    for (const char* tab : {"BoostersTab", "CoinsTab", "BoostersTab"}) Tap(tab);
    EXPECT_EQ(ShopDialog::Ins()->GetObject()->Find("BoostersPage/Cards")->Children().size(),
              Services::Common->GameProp.size());
    Tap("GiftCard/Buy");
    Tap("Confirm");
    Frames(1);
    EXPECT_EQ(Held(ItemType::Hammer), 2);

    Launch();
    ShopDialog::Show(ShopDialog::GamePropTab);
    // Both tabs are visited before the search, so that a card returning on either would be found.
    Tap("CatsTab");
    EXPECT_FALSE(ShopDialog::Ins()->GetObject()->Find("GiftCard"));
}

TEST_F(ShopTest, TheDiscountCatLowersEveryPriceRoundingDown) {
    Services::Cat->Item(108).Unlock();
    ASSERT_FLOAT_EQ(Services::Cat->GetCatBuffValue(home::CatBuff::ShopDiscount), 0.98f);
    // 25 * 0.98 = 24.5, which rounds down to 24.
    EXPECT_EQ(ShopCoinData(JObject{{"BuyAmount", 1}, {"CostAmount", 25}, {"Discount", 100}}).CostAmount(), 24);
    const ShopPropData prop(
        JObject{{"BuyItemId", 301}, {"BuyAmount", 3}, {"CostItemId", 101}, {"UnitAmount", 30}, {"Discount", 80}});
    // Rounding is done per unit: 30 * 0.8 * 0.98 = 23.52 becomes 23, and 3 * 23 = 69. Rounding the
    // total of 70.56 instead would give 70.
    EXPECT_EQ(prop.GetFullPrice(), Item(ItemType::Coin, 69));
}

}  // namespace
}  // namespace economy
