/*
 * Checks what can be owned in the houses: prices, purchases with coins or by video, the opening of
 * rooms, and the tables behind them. Tests act on the records of the house service and then read
 * them again, through a second object made from the same row or after launching the game anew.
 * That way an expectation covers what was saved and not just what is in memory. The last test
 * walks the tables and looks up the assets and texts their rows refer to.
 */
#include "engine/assets/assets.h"
#include "home/home_fixture.h"

namespace home {
namespace {

using Houses = HomeFixture;

TEST_F(Houses, TheCheapestOtherVariantCostsAVideoFromTheFirstUnlockOn) {
    struct Case {
        int id;
        const char* prices;
        int given, byVideo;
    };
    for (const Case& c :
         {Case{901, "300,200,200,500", 0, 1}, Case{902, "300,200,200,500", 1, 2}, Case{903, "80", 0, -1}}) {
        SCOPED_TRACE(c.id);
        const JObject row{{"DecorateId", c.id}, {"DecorateType", 103}, {"Cost", c.prices}};
        FixedDecorate slot(row);
        slot.Unlock(c.given, true);
        // A later unlock must change neither the video offer, fixed by the first one, nor the
        // variant in use, because of the false.
        slot.Unlock(static_cast<int>(slot.Items.size()) - 1, false);

        // A second object built from the same row picks up what the first one saved under that id.
        const FixedDecorate stored(row);
        EXPECT_TRUE(stored.IsByAd(c.byVideo));
        EXPECT_EQ(stored.UsingIndex(), c.given);
        EXPECT_EQ(stored.Items[0].CanClear(), stored.Items.size() == 1);
    }
}

TEST_F(Houses, APurchaseNeedsTheFullPriceAndAYes) {
    FreeDecorate& cushion = House().GetFreeDecorate(Cushion);
    int bought = 0;
    const auto buy = [&] { cushion.BuyDecorate([&] { ++bought; }); };

    // One coin short: the question is not even asked.
    SetHeld(ItemType::Coin, cushion.Cost() - 1);
    buy();
    EXPECT_FALSE(IsOpen("UI/CommonDialog"));

    SetHeld(ItemType::Coin, cushion.Cost());
    buy();
    Tap("Cancel");
    EXPECT_FALSE(cushion.IsOwn());

    buy();
    Tap("Confirm");
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Held(ItemType::Coin), 0);
    // Launched again without quitting first, so only what the purchase itself saved can survive.
    // Buying does not place the cushion.
    Launch();
    EXPECT_TRUE(House().GetFreeDecorate(Cushion).IsOwn()) << "paid for, and so kept through a crash";
    EXPECT_FALSE(House().GetFreeDecorate(Cushion).InPlace());
}

TEST_F(Houses, AVideoBuysAVariantForGood) {
    FixedDecorate& sofa = Room(LivingRoom).GetDecorate(Sofa);
    // Variant 2 comes first and is in use, which makes variant 0 the one offered for a video.
    sofa.Unlock(2, true);
    sofa.Items[0].BuyDecorate([] {});
    WatchVideo();
    EXPECT_TRUE(Logged(R"(DecorateItem {"ByAd":"306"})"));
    // Two variants owned out of eighteen, six slots with three each, are one ninth.
    EXPECT_TRUE(Logged(R"(RoomCompletion {"Room102":"0.1111111"})"));
    Launch();
    // The variant in use is still 2: buying another one does not switch to it.
    EXPECT_EQ(Utils::GetJson("FixedDecorate_306").ToString(),
              R"({"UsingIndex":2,"ByAdIndex":0,"IsFirstBedRoomUnlock":true,"0":true,"1":false,"2":true})");
}

TEST_F(Houses, OnlyARoomThatOpensFromLevelFiveRevealsTheOnlineBox) {
    Services::Common->Level = 4;
    Room(Bedroom).Unlock();
    Services::Common->Level = 5;
    // The bedroom is already open from level 4, so unlocking it again at level 5 must not count.
    // The kitchen below is opened for the first time at that level.
    Room(Bedroom).Unlock();
    EXPECT_FALSE(House().IsFirstBedRoomUnlock());

    Room(Kitchen).Unlock();
    Restart();
    EXPECT_TRUE(House().IsFirstBedRoomUnlock());
    EXPECT_TRUE(Utils::GetJson("UI.RoomInfo_103")["IsFirstBedRoomUnlock"].AsBool());
}

TEST_F(Houses, TheGoldenMouseIsOfferedOnlyOnceItHasBeenGiven) {
    EXPECT_EQ(House().GetFreeDecorates(DecorateType::Toy).size(), 1u);
    House().GetFreeDecorate(206).UnlockByGift();
    Restart();
    EXPECT_EQ(House().GetFreeDecorates(DecorateType::Toy).size(), 2u);
}

TEST_F(Houses, EveryRowOfTheTablesHasItsTemplatesPicturesAndNames) {
    // These helpers use EXPECT and print the missing name, so a single run lists all gaps instead
    // of stopping at the first.
    const auto hasTemplate = [](const std::string& path) { EXPECT_TRUE(Assets::FindTemplate(path)) << path; };
    const auto hasSprite = [](const std::string& name) { EXPECT_TRUE(Assets::FindSprite(name)) << name; };
    const auto hasText = [](const std::string& key) { EXPECT_TRUE(LocalizedDict::Ins().Has(key)) << key; };

    for (const JToken& row : Utils::GetLocalJson("FixedDecorate")) {
        const int roomId = row["RoomId"].AsInt();
        const FixedDecorate& slot = Room(roomId).GetDecorate(row["DecorateId"].AsInt());
        // A slot has its control only while its room is shown, so the room is changed to before
        // the control is checked.
        RoomManager::Ins()->ChangeRoom(Room(roomId));
        EXPECT_TRUE(slot.DecorateControl()) << slot.DecorateId;
        hasText(fmt::format("RoomName_{}", roomId));
        hasText(fmt::format("HouseName_{}", Room(roomId).HouseId));
        hasSprite(fmt::format("Scene/i_house_select_{}", Room(roomId).HouseId));
        hasSprite(fmt::format("DecorateType/i_decorate_type_{}", row["DecorateType"].AsInt()));
        for (std::size_t i = 0; i < slot.Items.size(); ++i) {
            // Each variant has its own template, named after slot and index, such as
            // Decorate/306_0.
            hasTemplate(fmt::format("Decorate/{}_{}", slot.DecorateId, i));
            EXPECT_TRUE(slot.Items[i].Icon()) << slot.DecorateId;
        }
    }
    for (const JToken& row : Utils::GetLocalJson("FreeDecorate")) {
        hasTemplate(fmt::format("FreeDecorate/{}", row["DecorateId"].AsInt()));
        EXPECT_TRUE(House().GetFreeDecorate(row["DecorateId"].AsInt()).Icon());
    }
    for (const JToken& row : Utils::GetLocalJson("CatData")) {
        hasTemplate(fmt::format("Cat/Cat_{}", row["CatId"].AsInt()));
        hasSprite(fmt::format("Scene/i_cat_icon_{}", row["CatId"].AsInt()));
        hasText(fmt::format("CatName_{}", row["CatId"].AsInt()));
        hasText(fmt::format("CatBuffDesc_{}", row["CatBuff"].AsInt()));
        hasText(fmt::format("CatBuffDescNext_{}", row["CatBuff"].AsInt()));
    }
    for (const CatDecorateInfo* outfit : Cats().CatDecorate()) EXPECT_TRUE(outfit->Icon()) << outfit->Id;
}

}  // namespace
}  // namespace home
