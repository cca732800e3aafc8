/*
 * Plays the home screens by tapping their named controls, then compares what is shown with the
 * state of rooms, cats and held items. A test first sets the state up through the fixture and only
 * then opens its dialog. Waits follow the taps whose result appears with a delay. Some tests
 * launch again or look at files to see what was really kept.
 */
#include "activities/achievements/achievement_dialog.h"
#include "economy/energy/strength_service.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "home/care/train_board.h"
#include "home/decorating/decorate_dialog.h"
#include "home/home_fixture.h"
#include "home/photo/photo_dialog.h"
#include "home/picker/scene_dialog.h"
#include "home/room/decorate_control.h"

namespace home {
namespace {

class HomeScreens : public HomeFixture {
protected:
    // Exactly two cats are unlocked, and the board opens on the first. The outfit test relies on
    // this: one Next reaches Pepper, and a second has nowhere to go.
    void OpenCare() {
        Services::Common->CatTrain = true;
        for (const int cat : {Biscuit, Pepper}) Cats().UnlockCat(cat);
        TrainBoard::Show(Cats().Item(Biscuit));
    }
    static bool CanTap(std::string_view control) { return playtest::FindControl(control).has_value(); }
};

TEST_F(HomeScreens, AVariantIsBoughtAndThenPlaced) {
    Furnish(LivingRoom, 1);
    const FixedDecorate& rug = Room(LivingRoom).GetDecorate(Rug);
    SetHeld(ItemType::Coin, 1000);
    DecorateDialog::Show();
    Wait(1.5f);
    EXPECT_FALSE(CanTap("Item0/Use") || CanTap("Item0/Clear"));
    EXPECT_TRUE(CanTap("Item1/Watch"));

    Tap("Item2/Buy");
    Tap("Confirm");
    Wait(1.5f);
    EXPECT_EQ(Held(ItemType::Coin), 1000 - rug.Items[2].BaseCost);
    // The bought variant counts as a piece of its own: 2 of 18 is 11.1, shown as 11%. Buying does
    // not place it, so the index in use stays 0 until Use is tapped.
    EXPECT_TRUE(Shows("11%"));
    EXPECT_EQ(rug.UsingIndex(), 0);

    Tap("Item2/Use");
    EXPECT_EQ(rug.UsingIndex(), 2);
    EXPECT_TRUE(CanTap("Item0/Use"));
}

TEST_F(HomeScreens, AFinishedRoomPaysItsAchievementOnce) {
    Furnish(Bedroom, 1000);
    const economy::Item reward = Room(Bedroom).Reward;
    const int before = Held(reward.Type);
    activities::AchievementDialog::Show();
    Tap("RoomsTab");
    Wait(1);
    Tap("Claim");
    Wait(1);
    EXPECT_EQ(Held(reward.Type), before + reward.Amount);
    EXPECT_TRUE(IsOpen("UI/GetItemDialog"));
    EXPECT_FALSE(CanTap("Claim"));
    // A new launch reads the saved state, so a claim that was paid but not stored would show up
    // here.
    Launch();
    EXPECT_TRUE(Room(Bedroom).ReceiveAchievement());
    EXPECT_EQ(Held(reward.Type), before + reward.Amount);
}

TEST_F(HomeScreens, FurnitureWithoutVariantsCanBeTakenDown) {
    RoomManager::Ins()->ChangeRoom(Room(106));
    Furnish(106, 5);
    FixedDecorate& bunting = Room(106).GetDecorate(357);
    bunting.Unlock(0, true);
    // With the first gift already marked, its box cannot open over the Clear button.
    Room(106).SetGiftReward(0);
    DecorateDialog::Show(&bunting.Items.front());
    Wait(1);
    Tap("Item3/Clear");
    EXPECT_EQ(bunting.UsingIndex(), FixedDecorate::NoVariant);
}

TEST_F(HomeScreens, AToyInAnotherRoomMustBePutAwayBeforeItIsUsedHere) {
    Place(Yarn, {0, -4});
    RoomManager::Ins()->ChangeRoom(Room(Kitchen));
    DecorateDialog::Show(&House().FreeToy());
    Tap("Item0/Clear");
    Tap("Item0/Use");
    Frames(3);
    EXPECT_EQ(House().FreeToy().InRoom(), Kitchen);
    // Exactly one control may stand in the room, so the move must not leave a second one behind.
    EXPECT_EQ(InRoom<FreeDecorateControl>().size(), 1u);
}

TEST_F(HomeScreens, CareUsesItemsUpLevelsTheCatAndThenOffersMore) {
    CatInfo& cat = Cats().Item(Biscuit);
    cat.ExpendValue(70);
    SetHeld(ItemType::CatFood, 3);
    OpenCare();
    Tap("Food");
    Wait(1);
    EXPECT_TRUE(Shows("70"));
    EXPECT_TRUE(Shows("33.3%"));
    EXPECT_FALSE(TrainBoard::Ins()->GetObject()->Find("Want4")->IsActive());

    Tap("Food");
    Tap("Food");
    // The first portion fills a third of the level's bar, 33.3%. The third one completes it, which
    // gives level 2 with no experience left over, while hunger stops at 100.
    EXPECT_EQ(cat.Value(CatValue::Hunger), 100);
    EXPECT_TRUE(Shows("Lv.2"));
    EXPECT_EQ(Held(ItemType::CatFood), 0);

    Tap("Food");
    EXPECT_TRUE(IsOpen("UI/BuyTrainItem"));
    // The tap with no food left only opens the shop; it must not earn experience.
    EXPECT_EQ(cat.Exp(), 0);
}

TEST_F(HomeScreens, AnOutfitGoesFromCatToCatAndOffAgain) {
    while (Cats().CanDrawBox()) Cats().RandomCatDecorate();
    const CatDecorateInfo& hat = *Cats().CatDecorate().front();
    OpenCare();
    Tap("Wardrobe");
    Wait(0.5f);
    EXPECT_FALSE(Cats().DecorateRedPoint);
    Tap("Outfit101");
    EXPECT_EQ(hat.AtCat(), Biscuit);

    Tap("Next");
    Tap("Outfit101");
    EXPECT_EQ(hat.AtCat(), Pepper);
    // A tap on the outfit that the shown cat already wears takes it off, while the same tap on
    // another cat moves it there.
    Tap("Outfit101");
    EXPECT_FALSE(hat.Used());

    Tap("Next");
    Wait(0.3f);
    EXPECT_TRUE(ShowsKey("UI_TRAINBOARD_NEXTCLICK"));
    EXPECT_EQ(TrainBoard::Ins()->DisplayCatId(), Pepper);
}

TEST_F(HomeScreens, ThePickerPaysAFinishedRoomOnceAndGoesOnlyToOpenRooms) {
    House().RoomGuide = true;
    Room(Bedroom).Unlock();
    Furnish(Bedroom, 18);
    Furnish(LivingRoom, 12);
    // Kept to compare after the previews: showing the living room in the picker builds it again,
    // and the real room's slot must still point to this control.
    const Ref<DecorateControl> sofa = Room(LivingRoom).GetDecorate(Sofa).DecorateControl();
    SceneDialog::Show();
    Tap("House102");
    Tap("House101");
    Wait(1);
    // 12 of 18 is 66.7, and the percentage is cut off, not rounded.
    EXPECT_TRUE(Shows("66%"));
    EXPECT_EQ(Room(LivingRoom).GetDecorate(Sofa).DecorateControl(), sofa) << "a preview must not take the slot over";

    Tap("Room_103");
    EXPECT_TRUE(IsOpen("UI/SceneDialog"));

    const int coins = Held(ItemType::Coin);
    // The first tap on the finished room brings its reward and the second one enters it, so the
    // coins below must have grown by one reward only.
    Tap("Room_101");
    Tap("Take");
    EXPECT_TRUE(Services::Strength->InFree());
    Tap("Room_101");
    EXPECT_EQ(Held(ItemType::Coin), coins + Room(Bedroom).DecorateRewards.front().Amount);
    EXPECT_FALSE(IsOpen("UI/SceneDialog"));
    EXPECT_EQ(Shown().Info().RoomId, Bedroom);
}

TEST_F(HomeScreens, APhotoHoldsTheRoomAndNoControls) {
    PhotoDialog::Show();
    Wait(1);
    const IVec2 shutter(*playtest::FindControl("Shutter"));
    // The pixel under the button is read before the shot, and the same spot is read again in the
    // saved picture. If the two were equal, the controls would have been photographed too.
    const Pixel button = Engine::Get().Capture().At(shutter.x, shutter.y);
    Tap("Shutter");
    Wait(0.5f);
    EXPECT_TRUE(ShowsKey("UI_PHOTODIALOG_SAVEPHOTO"));

    const std::filesystem::path file = *std::filesystem::directory_iterator(Home() / "Pictures");
    EXPECT_THAT(file.filename().string(), testing::MatchesRegex("cat_home_18000000[0-9]{2}\\.png"));
    const Pixel floor = Bitmap::Decode(*ReadFile(file))->At(shutter.x, shutter.y);
    EXPECT_NE(floor, button);
    EXPECT_GT(floor.r, floor.b) << "floorboards";

    std::filesystem::remove_all(Home() / "Pictures");
    // A plain file takes the folder's name, so nothing can be saved inside it and the dialog has
    // to report the failure.
    ASSERT_TRUE(WriteFile(Home() / "Pictures", "a file in the folder's way"));
    Tap("Shutter");
    Wait(0.5f);
    EXPECT_TRUE(Shows("save fail!!"));
}

}  // namespace
}  // namespace home
