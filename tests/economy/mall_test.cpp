/*
 * Buys packs, gifts, offers and VIP through the practice store and checks that the goods arrive,
 * that offers and VIP end on time and that prices are in the right currency. A shared helper works
 * out the expected stock before paying and compares it afterwards. Other tests move the clock past
 * an offer's end, restart the game or close dialogs in an unusual order. Free diamonds from videos
 * are tested across the three screens that offer them.
 */
#include "activities/today/today_service.h"
#include "client/core/client.h"
#include "client/native/native_module.h"
#include "client/platform/iap_module.h"
#include "economy/energy/strength_service.h"
#include "economy/mall/buy_limited_gift_dialog.h"
#include "economy/mall/buy_normal_gift_dialog.h"
#include "economy/mall/extra_free_diamond.h"
#include "economy/mall/limited_gift_item.h"
#include "economy/mall/mall_dialog.h"
#include "economy/mall/vip_dialog.h"
#include "economy/shop/shop_dialog.h"
#include "engine/assets/template.h"
#include "framework/common/time_util.h"
#include "framework/text/localization.h"
#include "support/shopper_fixture.h"

namespace economy {
namespace {

using namespace client;
using namespace framework;

class MallTest : public support::ShopperFixture {
protected:
    static MallService& Mall() { return *Services::Mall; }

    static std::vector<MallGiftType> RunningOffers() {
        std::vector<MallGiftType> kinds;
        // Keeps the order in which the service lists the offers, which one test relies on.
        for (const Product& gift : Mall().GetLimitedGiftProducts())
            kinds.push_back(MallService::JudgeMallGiftType(gift));
        return kinds;
    }

    // Pays, and expects exactly the product's goods to arrive. Hours of free energy arrive both as time and as a count.
    void ExpectToBuy(std::string_view control, const Product& product) {
        SCOPED_TRACE(product->PayOrder.Name);
        std::vector<Item> after = IAPModule::ItemsOf(product->Goods);
        // The surplus can be negative when no free time runs, so it is floored at 0 before hours
        // are added.
        std::int64_t freeTime = std::max<std::int64_t>(Services::Strength->SurplusFreeTime(), 0);
        for (Item& item : after) {
            // Must come before the held count is added to the amount. With 3 held and 2 bought,
            // free time grows by 7200 seconds and the expected count is 5; in the other order, 5
            // hours would be expected.
            if (item.Type == ItemType::FreeStrengthOneHour) freeTime += item.Amount * TimeUtil::OneH;
            item.Amount += Held(item.Type);
        }
        Pay(control);
        for (const Item& item : after) EXPECT_EQ(Held(item.Type), item.Amount);
        // The tolerance covers the seconds that pass during the purchase.
        EXPECT_NEAR(static_cast<double>(std::max<std::int64_t>(Services::Strength->SurplusFreeTime(), 0)),
                    static_cast<double>(freeTime), 10);
        CloseReward();
    }
};

TEST_F(MallTest, EveryDiamondPackArrivesOnceAndIsRememberedThroughACrash) {
    MallDialog::Show();
    // A cancelled purchase must bring no diamonds and leave Consume untouched.
    Tap("Pack1/Buy");
    Tap("Cancel");
    Frames(3);
    EXPECT_TRUE(ShowsKey("UI_MALLSERVICE_GETGIFTDISCOUNT"));
    EXPECT_EQ(Diamonds() + Mall().Consume, 0);

    const ProductList packs = Mall().DiamondProducts;
    ASSERT_GE(packs.size(), 5u);
    // Runs from the last pack down to 1, since the test and the decrement happen together. Pack 0
    // is kept for the crash below.
    for (std::size_t i = packs.size(); i-- > 1;) ExpectToBuy(fmt::format("Pack{}/Buy", i), packs[i]);
    EXPECT_TRUE(Shows(LocalizedUtil::T("MALLDIAMONDITEM_SETDESC", 20)));

    const int before = Diamonds();
    Pay("Pack0/Buy");
    // Starts again without quitting first, so nothing saved on a normal exit can help. The 100
    // diamonds and the purchase record must have been stored already.
    Launch();
    EXPECT_EQ(Diamonds(), before + 100);
    EXPECT_EQ(Mall().Consume, std::ssize(packs));
    // Each pack is saved with its place in the order of purchase: pack 5 came first and has 0,
    // pack 0 came last and has 5.
    EXPECT_EQ(EncryptedPrefs::GetString("AlreadyDiamonds"), R"({"0":5,"1":4,"2":3,"3":2,"4":1,"5":0})");
}

TEST_F(MallTest, NormalGiftsCanBeBoughtAgainAndOffersOnlyOnce) {
    for (const Product& gift : Mall().GetNormalGiftProducts()) {
        for (int time = 0; time < 2; ++time) {
            BuyNormalGiftDialog::Show(gift);
            ExpectToBuy("Buy", gift);
        }
    }

    const auto startAll = [] {
        Mall().SetStartFirstHeartGiftTime();
        Mall().SetStartWarmHeartGiftTime();
        Mall().SetStartHelpHeartGiftTime();
        Mall().SetStartFindDreamGiftTime();
    };
    startAll();
    ASSERT_EQ(RunningOffers().size(), 4u);
    for (const Product& offer : Mall().GetLimitedGiftProducts()) {
        BuyLimitedGiftDialog::Show(offer);
        ExpectToBuy("Buy", offer);
        EXPECT_FALSE(IsOpen("UI/BuyLimitedGiftDialog"));
    }
    EXPECT_TRUE(Services::Strength->InFree());
    // Every offer has been bought by now, so starting them again must bring none back.
    startAll();
    EXPECT_THAT(RunningOffers(), testing::IsEmpty());
}

TEST_F(MallTest, OffersAreListedLatestFirstAndEndWithTheirBubble) {
    // Reaching this level starts the FindDream offer by itself. The 10 seconds that follow give
    // Help a later start, which puts it first in the list.
    Services::Common->SetLevel(12);
    MoveClock(10);
    Mall().SetStartHelpHeartGiftTime();
    EXPECT_THAT(RunningOffers(), testing::ElementsAre(MallGiftType::Help, MallGiftType::FindDream));
    const Ref<Object> bubble = Instantiate("Widgets/OfferBubble");
    bubble->Get<LimitedGiftItem>()->SetInfo(MallGiftType::Help, Mall().GetGiftByType(MallGiftType::Help));

    for (const auto& [offer, leadsToMall] : {std::pair("Help/Buy", true), std::pair("FindDream/Buy", false)}) {
        // Closing the Help offer leads back to the mall, so for FindDream it is already open.
        if (!IsOpen("UI/MallDialog")) MallDialog::Show(MallDialog::GiftPage);
        Tap(offer);
        EXPECT_FALSE(IsOpen("UI/MallDialog"));
        Tap("Close");
        EXPECT_EQ(IsOpen("UI/MallDialog"), leadsToMall);
    }

    // Two seconds are left, so the bubble survives a frame. The wait of 2.1 seconds takes it past
    // the end, and the reference turns empty once the bubble is destroyed.
    MoveClock(Mall().GetRealTime(MallGiftType::Help) - 2);
    Frames(1);
    EXPECT_TRUE(bubble);
    Wait(2.1f);
    EXPECT_FALSE(bubble);
    EXPECT_THAT(RunningOffers(), testing::ElementsAre(MallGiftType::FindDream));
}

TEST_F(MallTest, AnOfferThatEndsWhileItIsShownIsNoLongerSold) {
    Mall().SetStartHelpHeartGiftTime();
    BuyLimitedGiftDialog::Show(Mall().GetGiftByType(MallGiftType::Help));
    // Uses up all the remaining time while the dialog is showing. Buy must then refuse, close the
    // dialog and never open the store.
    MoveClock(Mall().GetRealTime(MallGiftType::Help));
    Tap("Buy");
    Frames(3);
    EXPECT_TRUE(ShowsKey("MALL_OFFER_ENDED"));
    EXPECT_FALSE(IsOpen("Desktop/PracticeStore") || IsOpen("UI/BuyLimitedGiftDialog"));

    // An offer that ran out unbought can be started again. This time it ends while listed in the
    // mall, where a tap must remove its entry and open no dialog.
    Mall().SetStartHelpHeartGiftTime();
    MallDialog::Show(MallDialog::GiftPage);
    MoveClock(Mall().GetRealTime(MallGiftType::Help));
    Tap("Help/Buy");
    Frames(3);
    EXPECT_TRUE(IsOpen("UI/MallDialog"));
    EXPECT_FALSE(IsOpen("UI/BuyLimitedGiftDialog"));
    EXPECT_FALSE(Shows("Helping Paw"));
    EXPECT_EQ(Mall().Consume, 0);
}

TEST_F(MallTest, APurchaseClosesOnlyItsOwnDialog) {
    BuyNormalGiftDialog::Show(Mall().GetGiftByType(MallGiftType::Warm));
    Tap("Buy");
    // Opens another screen while the purchase is still waiting for an answer. Closing whatever
    // lies on top after Confirm would take away the shop instead of the gift's dialog.
    ShopDialog::Show();
    Tap("Confirm");
    Frames(3);
    EXPECT_EQ(Diamonds(), 220);
    EXPECT_TRUE(IsOpen("UI/ShopDialog"));
    EXPECT_FALSE(IsOpen("UI/BuyNormalGiftDialog") || IsOpen("UI/WaitingDialog"));
}

TEST_F(MallTest, VipGivesOneGiftADayAndEndsAfterThirty) {
    VipDialog::Show();
    Pay("BuyVip");
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_EQ(Services::Strength->MaxStrength(), 10);

    // Fixes the day's random reward, so that the energy gained can be predicted.
    EncryptedPrefs::SetInt("TodayRandomReward", static_cast<int>(ItemType::Energy));
    const int energy = Services::Strength->Strength();
    Tap("DailyGift");
    CloseReward();
    // The second tap on the same day gives nothing: 100 diamonds from VIP plus one gift of 50 make
    // 150.
    Tap("DailyGift");
    EXPECT_FALSE(IsOpen("UI/GetItemDialog"));
    EXPECT_EQ(Diamonds(), 150);
    EXPECT_EQ(Services::Strength->Strength(), energy + 3);

    // One minute before the thirty days are over, VIP must survive a restart and the daily gift
    // must be open again. The last 60 seconds end VIP and bring the maximum back to 5.
    MoveClock(30 * TimeUtil::OneDay - 60);
    Restart();
    EXPECT_TRUE(Services::Common->IsVip);
    EXPECT_FALSE(Services::Today->IsReceiveTodayVipReward);
    MoveClock(60);
    Wait(2);
    EXPECT_FALSE(Services::Common->IsVip);
    EXPECT_EQ(Services::Strength->MaxStrength(), 5);
}

TEST_F(MallTest, FreeDiamondsHaveTwoCooldownsButOneDailyCount) {
    // Says whether the screen's button played a video.
    const auto tryVideo = [&](const Action& open) {
        open();
        Wait(1);
        Tap("Free/FreeDiamonds");
        Frames(2);
        const bool played = IsOpen("Desktop/VideoClip");
        if (played) {
            WatchVideo();
            CloseReward();
        }
        // Closes the screen whether or not a video played, so every try starts from the same
        // place.
        ModMenu::Ins()->Back();
        return played;
    };
    const Action shop = [] { ShopDialog::Show(); }, mall = [] { MallDialog::Show(); };

    // The shop's video also blocks the extra dialog, while the mall has a cooldown of its own and
    // still plays.
    EXPECT_TRUE(tryVideo(shop));
    EXPECT_FALSE(tryVideo(ExtraFreeDiamond::Show));
    EXPECT_TRUE(tryVideo(mall));
    // After 300 seconds the extra dialog is ready each time. Three more videos make five for the
    // day, so the fourth try fails although its cooldown is over.
    for (const bool allowed : {true, true, true, false}) {
        MoveClock(300);
        EXPECT_EQ(tryVideo(ExtraFreeDiamond::Show), allowed);
    }
    EXPECT_FALSE(tryVideo(mall));
    // Five videos at 20 diamonds each, whichever screen they came from.
    EXPECT_EQ(Diamonds(), 100);
}

TEST_F(MallTest, AStruckOutPriceIsInTheCurrencyOfThePrice) {
    const ProductList& gifts = Mall().GiftProducts;
    const auto basket = std::ranges::find_if(
        gifts, [](const Product& gift) { return gift->PayOrder.Info["UsName"].AsString() == "Welcome Basket"; });
    // Stops here if the gift is missing, because the loop below dereferences the iterator.
    ASSERT_NE(basket, gifts.end());
    for (const auto& [language, price, oldPrice] :
         {std::tuple(LanguageEnum::zh, "￥6", "￥30"), std::tuple(LanguageEnum::zht, "$0.99", "$5"),
          std::tuple(LanguageEnum::en, "$0.99", "$5")}) {
        Localization::Use(language);
        EXPECT_EQ((*basket)->LocalPrice(), price);
        EXPECT_EQ(MallService::GetLocalOldPrice(*basket), oldPrice);
    }
}

TEST_F(MallTest, APriceFollowsTheLanguageUnlessTheStoreNamesOne) {
    const Product pack = Mall().DiamondProducts[0];
    for (const auto& [language, price] : {std::pair(LanguageEnum::zh, "￥6"), std::pair(LanguageEnum::zht, "$0.99")}) {
        Localization::Use(language);
        EXPECT_EQ(pack->LocalPrice(), price);
    }
    // The second event doesn't mention the diamond pack, whose £1 must remain: an update adds to
    // the known store prices and doesn't replace them all. A store price also wins over the
    // language's own.
    for (const char* prices : {R"({"diamonds_100":"£1"})", R"({"vip_month":"£5"})"}) {
        Client::Ins->Native->nativeDelegate.OnEvent(Defines::IAPUpdateEvent, prices);
    }
    EXPECT_EQ(pack->LocalPrice(), "£1");
    EXPECT_EQ(Mall().GetVipProduct()->LocalPrice(), "£5");
}

}  // namespace
}  // namespace economy
