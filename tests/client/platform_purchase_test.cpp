#include "client/core/client.h"
#include "client/native/native_module.h"
#include "client/platform_fixture.h"
#include "economy/energy/strength_service.h"
#include "economy/inventory/common_service.h"
#include "economy/mall/mall_dialog.h"
#include "economy/mall/mall_service.h"
#include "economy/mall/vip_dialog.h"
#include "framework/common/time_util.h"

namespace client {
namespace {

using namespace economy;
using namespace framework;

constexpr const char* Catalogue = R"({"P":[
    {"id":1,"name":"Tin","payload":[[102,60]],"usPrice":6,"cnPrice":30,"order":1,"info":{"ShowAmount":60,"ExtraAmount":0}},
    {"id":4,"name":"Welcome","payload":[[102,60],[502,1]],"usPrice":1,"cnPrice":6,"order":4,
     "info":{"ptype":1,"GiftKindOf":3,"GiftType":1,"Time":3600}},
    {"id":2,"name":"No price","payload":[[102,1]],"order":2,"info":{}},
    {"id":3,"name":"Bad goods","payload":[7],"usPrice":1,"cnPrice":1,"order":3,"info":{}}]})";
constexpr const char* TinPayment = R"({"payload":[[102,60]],"count":1})";

class PlatformPurchaseTest : public support::PlatformFixture {
protected:
    void SetUp() override {
        platform.Answer("order/getlist", Catalogue);
        platform.Answer("order/createorder", R"({"P":{"orderId":"A1","usPrice":5.5,"cnPrice":28}})");
        PlatformFixture::SetUp();
        Settle();
    }

    void PayForTin() {
        if (!IsOpen("UI/MallDialog")) MallDialog::Show();
        Tap("Pack0/Buy");
        Until("Desktop/PracticeStore");
        platform.Pay(TinPayment);
        Tap("Confirm");
    }

    void AnnounceResult() {
        Client::Ins->Native->nativeDelegate.OnEvent(Defines::IAPResultEvent, "{}");
        Settle();
    }
};

TEST_F(PlatformPurchaseTest, APurchaseArrivesOnceAndBringsAnEarlierPaymentAlong) {
    ASSERT_EQ(Services::Mall->DiamondProducts.size(), 1u);
    EXPECT_EQ(Services::Mall->DiamondProducts[0]->LocalPrice(), "$6");
    EXPECT_TRUE(Logged("Order skipped"));

    platform.Pay(R"({"payload":[[101,500]],"count":1})");
    PayForTin();
    Settle();
    EXPECT_TRUE(IsOpen("UI/GetItemDialog"));
    EXPECT_THAT(platform.Served("order/createorder").at(0).AsObject().Keys(),
                testing::ElementsAre("appId", "pkgType", "udid", "uid", "id", "count", "payType"));

    Launch();
    Settle();
    EXPECT_EQ(Diamonds(), 60);
    EXPECT_EQ(Coins(), 500);
}

TEST_F(PlatformPurchaseTest, AnOrderThatCannotBeMadeEndsWithATip) {
    MallDialog::Show();
    platform.Answer("order/createorder", R"({"E":"Sold out"})");
    for (const Fault fault : {Fault::None, Fault::Down, Fault::CutOff, Fault::Rubbish}) {
        platform.Break("order/createorder", fault);
        Tap("Pack0/Buy");
        Settle();
        EXPECT_TRUE(ShowsKey("UI_MALLSERVICE_GETGIFTDISCOUNT"));
        EXPECT_FALSE(IsOpen("UI/WaitingDialog") || IsOpen("Desktop/PracticeStore"));
        Wait(4);
    }
    EXPECT_EQ(Services::Mall->Consume, 0);
}

TEST_F(PlatformPurchaseTest, APaymentWhoseResultCannotBeFetchedArrivesLater) {
    int expected = 0;
    for (const Fault fault : {Fault::Down, Fault::CutOff, Fault::Rubbish}) {
        platform.Break("order/getpayresult", fault);
        PayForTin();
        Settle();
        EXPECT_EQ(Diamonds(), expected);
        platform.Break("", Fault::None);
        Restart();
        Settle();
        EXPECT_EQ(Diamonds(), expected += 60);
    }
}

TEST_F(PlatformPurchaseTest, GoodsThatThePlatformHasHandedOutSurviveACrash) {
    const int listed = platform.Arrived("order/getlist");
    platform.Break("order/getlist", Fault::Slow);
    PayForTin();
    ASSERT_TRUE(session.WaitFor([&] { return platform.Arrived("order/getlist") > listed; }, 10));
    EXPECT_EQ(Diamonds(), 0);

    session.Restart();
    platform.Break("", Fault::None);
    for (int run = 0; run < 2; ++run) {
        Launch();
        Settle();
        EXPECT_EQ(Diamonds(), 60);
    }
}

TEST_F(PlatformPurchaseTest, APurchaseIsCreditedEvenIfTheCatalogueAndTheMallHaveGone) {
    platform.Break("order/getlist", Fault::Down);
    PayForTin();
    MallDialog::Ins()->CloseOwnGroup();
    Settle();
    EXPECT_EQ(Diamonds(), 60);
    CloseReward();

    platform.Break("", Fault::None);
    MallDialog::Show();
    Settle();
    EXPECT_TRUE(ShowsKey("MALL_NOT_ON_SALE"));
    EXPECT_FALSE(IsOpen("UI/MallDialog"));
    MallDialog::Show();
    EXPECT_TRUE(IsOpen("UI/MallDialog"));
}

TEST_F(PlatformPurchaseTest, WhatArrivesInTheBackgroundCountsAsBought) {
    Services::Mall->SetStartFindDreamGiftTime();
    ASSERT_EQ(Services::Mall->GetLimitedGiftProducts().size(), 1u);
    platform.Pay(R"({"payload":[[102,60],[502,1.0]],"count":1})");
    Restart();
    Settle();
    EXPECT_TRUE(Services::Mall->GetLimitedGiftProducts().empty());
    EXPECT_FALSE(Services::Mall->IsCharged(0));
    EXPECT_NEAR(Services::Strength->SurplusFreeTime(), 3600, 5);
    EXPECT_EQ(Services::Common->GetItemAmount(ItemType::FreeStrengthOneHour), 1) << "the hours are also a count";

    platform.Pay(TinPayment);
    AnnounceResult();
    EXPECT_TRUE(Services::Mall->IsCharged(0));
    EXPECT_EQ(Services::Mall->Consume, 2);
    EXPECT_EQ(Diamonds(), 120);
}

TEST_F(PlatformPurchaseTest, AnImplausibleCountOrAmountIsSkippedAndTheRestArrives) {
    platform.Pay(R"({"payload":[[102,60]],"count":1000000},{"payload":[[102,-1000]],"count":1},)"
                 R"({"payload":[[102,1e300]],"count":1},{"payload":[[502,1e9]],"count":1},)"
                 R"({"payload":[[101,60]],"count":2})");
    Services::Common->ChangeItemAmount(economy::ItemType::Diamond, 75);
    AnnounceResult();
    EXPECT_EQ(Diamonds(), 75);
    EXPECT_LE(Services::Strength->SurplusFreeTime(), 0) << "no hours of free energy";
    EXPECT_EQ(Coins(), 120);
}

TEST_F(PlatformPurchaseTest, AFractionIsRefusedAndAnAnswerThatPaysTooMuchInAllIsRefusedWhole) {
    platform.Pay(R"({"payload":[[102,99.9]],"count":1},{"payload":[[102,60]],"count":1.5},)"
                 R"({"payload":[[101,60]],"count":1})");
    AnnounceResult();
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Coins(), 60);
    EXPECT_TRUE(Logged("99.9 is not a whole amount"));
    EXPECT_TRUE(Logged("a count of 1.5"));

    std::string many;
    for (int i = 0; i < 200; ++i) many += std::string(i ? "," : "") + R"({"payload":[[101,100000]],"count":99})";
    platform.Pay(many);
    AnnounceResult();
    EXPECT_EQ(Coins(), 60);
    EXPECT_TRUE(Logged("refused whole"));
}

TEST_F(PlatformPurchaseTest, BackgroundResultsGrantEveryKindOfGoods) {
    platform.Pay(R"({"payload":[[101,60],[999,1]],"count":2},"rubbish",{"payload":[[502,1.5],[1002,1]],"count":1})");
    AnnounceResult();
    EXPECT_EQ(Coins(), 120);
    EXPECT_NEAR(Services::Strength->SurplusFreeTime(), 5400, 2);
    EXPECT_TRUE(Services::Common->IsUnlockSavingPig);

    // This catalogue has no membership, so nothing says when one ends.
    platform.Pay(R"({"payload":[[1001,1]],"count":1})");
    AnnounceResult();
    MoveClock(40 * TimeUtil::OneDay);
    Wait(2);
    EXPECT_TRUE(Services::Common->IsVip);
}

}  // namespace
}  // namespace client
