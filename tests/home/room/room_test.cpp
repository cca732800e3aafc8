/*
 * Checks the room on screen as a whole: changing rooms with and without a load, swapping pictures
 * in slots, dragging toys, tidying and the choices of the story. Requests go to the room manager,
 * the shown room or the records, and the result is read from the objects in the scene. Many tests
 * act again before an earlier change has finished, because leftovers and duplicates would arise
 * there. Waits are set just before or after the moment something should end.
 */
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "home/decorating/decorate_dialog.h"
#include "home/home_fixture.h"
#include "home/room/decorate_control.h"
#include "home/room/poor_decorate_control.h"

namespace home {
namespace {

using playtest::WorldToDesign;
using testing::ElementsAre;

class Rooms : public HomeFixture {
protected:
    // Points on the screen in design units, for the living room. Their y grows downwards, unlike
    // in the room's own coordinates.
    static constexpr Vec2 OnTheSofa{600, 1080}, OnTheLamp{980, 800}, InTheChest{540, 1760};

    static void Go(int roomId, bool async, Action onDone = {}) {
        RoomManager::Ins()->ChangeRoom(Room(roomId), async, std::move(onDone));
    }
    // One name for each picture found in the slot, so a leftover shows up as an extra entry. The
    // living room must be the shown one, or the slot has no control.
    static std::vector<std::string> PicturesIn(int slotId) {
        std::vector<std::string> names;
        const Object* slot = Room(LivingRoom).GetDecorate(slotId).DecorateControl()->GetObject();
        for (const SpriteRenderer* picture : slot->GetAllInChildren<SpriteRenderer>())
            names.push_back(picture->sprite->name);
        return names;
    }
    // Inactive objects are counted too, since something merely hidden would still be left behind.
    static std::size_t CountComponents() {
        std::size_t count = 0;
        for (const Object* root : Scene::Get().Roots())
            count += root->GetAllInChildren<Component>(Search::IncludeInactive).size();
        return count;
    }
};

TEST_F(Rooms, OnlyAnotherHouseComesBehindTheLoadingScreen) {
    int done = 0;
    // This reference turns empty when the room is destroyed, which the last line uses.
    const Ref<RoomControl> first = &Shown();
    Go(LivingRoom, true, [&] { ++done; });
    // Asking for the room already shown must not build it again.
    EXPECT_EQ(&Shown(), first.Get());

    Go(Kitchen, true, [&] { ++done; });
    EXPECT_EQ(Shown().Info().RoomId, Kitchen);
    EXPECT_FALSE(IsOpen("UI/LoadingDialog"));

    Go(Garden, true, [&] { ++done; });
    EXPECT_TRUE(IsOpen("UI/LoadingDialog"));
    Wait(1.1f);
    EXPECT_EQ(Shown().Info().RoomId, Garden);
    // Three changes were asked for with a callback, and by now just one callback has run.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(first);
}

TEST_F(Rooms, WhatHappensDuringALoadShowsUpExactlyOnce) {
    Go(Garden, true);
    // The garden is not there yet. The cat and the toy must be picked up when it is built, and not
    // added a second time by the notice of the change.
    Cats().UnlockCat(Pepper);
    House().FreeToy().UseDecorate();
    Wait(1.1f);
    EXPECT_EQ(InRoom<CatAction>().size(), 1u);
    EXPECT_EQ(InRoom<FreeDecorateControl>().size(), 1u);

    FreeDecorate& cushion = House().GetFreeDecorate(Cushion);
    // Three changes without a frame between them: in the end there is the toy and one cushion.
    cushion.UseDecorate();
    cushion.ClearDecorate();
    cushion.UseDecorate();
    Frames(5);
    EXPECT_EQ(InRoom<FreeDecorateControl>().size(), 2u);

    Go(Kitchen, true);
    // This change overtakes the load of the kitchen, which must not arrive later and replace the
    // bedroom or stand beside it.
    Go(Bedroom, false);
    Wait(1.1f);
    EXPECT_EQ(RoomManager::Ins()->GetObject()->GetAllInChildren<RoomControl>().size(), 1u);
    EXPECT_EQ(Shown().Info().RoomId, Bedroom);
}

TEST_F(Rooms, TwoHundredChangesWithCatsAtPlayAndLoadsInFlightLeaveNothingBehind) {
    for (const int cat : {Biscuit, Sprinkles}) Adopt(cat);
    const std::vector<int> toys{101, 102, 201, 202, 203, 204};
    for (int room = 101; room <= 106; ++room) {
        Furnish(room, 6);
        Go(room, false);
        Place(toys[room - 101], {0, -4});
    }
    // Brings the game to the same state before and after, so the two counts can be compared. Heaps
    // vary with time and are removed, and the way through another house has the living room built
    // anew.
    const auto settle = [&] {
        while (!Cats().CatShit().empty()) Cats().RemoveShit(Cats().CatShit().front());
        Go(Garden, false);
        Go(LivingRoom, false);
        Wait(3);
        return CountComponents();
    };
    const std::size_t before = settle();

    // A fixed seed, so a failing run can be repeated.
    RandomSource dice(7);
    for (int change = 0; change < 200; ++change) {
        Go(dice.Range(101, 107), dice.Range(0, 2) == 0);
        Frames(dice.Range(0, 8));
        // During a load there is no room, and InRoom would have nothing to look through.
        if (!RoomManager::ShownRoom()) continue;
        for (CatAction* cat : InRoom<CatAction>()) {
            cat->ResetState(true);
            cat->CatMoveToFreeDecorate();
        }
        // Takes nothing off, so the needs do not run down over two hundred rounds.
        Cats().Item(Biscuit).ExpendValue(0);
        // Now and then walks and bubbles get time to finish, so that endings are covered as well
        // as interruptions.
        if (change % 10 == 0) Wait(16);
    }
    EXPECT_EQ(settle(), before);
}

TEST_F(Rooms, QuickChangesLeaveOnePictureInASlot) {
    for (const int slotId : {Rug, Sofa}) {
        FixedDecorate& slot = Room(LivingRoom).GetDecorate(slotId);
        for (const int variant : {0, 1, 2}) {
            slot.ChangeUsing(variant, false);
            Wait(0.1f);
        }
        // Three changes within a fraction of a second, yet at most the newest rug and one below it
        // remain. The sofa is swapped outright.
        EXPECT_EQ(PicturesIn(slotId).size(), slotId == Rug ? 2u : 1u) << "a new rug spreads over the old";
        Wait(0.5f);
        EXPECT_THAT(PicturesIn(slotId), ElementsAre(fmt::format("Decorate/{}_2", slotId)));
        slot.ChangeUsing(FixedDecorate::NoVariant, false);
        EXPECT_THAT(PicturesIn(slotId), testing::IsEmpty());
    }
}

TEST_F(Rooms, HoldingFurnitureOpensTheDialogAndATapThenTurnsItsPage) {
    // Five variants fill slots 1 to 5. The sofa is slot 6 and stays without one, so its page is
    // empty.
    Furnish(LivingRoom, 5);
    // Half a second is too short to count as holding.
    session.Hold(OnTheSofa, 0.5f);
    Wait(1);
    EXPECT_FALSE(IsOpen("UI/DecorateDialog"));

    session.Hold(OnTheSofa, 1.5f);
    ASSERT_TRUE(IsOpen("UI/DecorateDialog"));
    EXPECT_TRUE(ShowsKey("DecorateDialog_Empty")) << "the story has not opened the sofa's slot";

    session.Tap(OnTheLamp);
    EXPECT_FALSE(ShowsKey("DecorateDialog_Empty"));
    Tap("Close");
    EXPECT_FALSE(IsOpen("UI/DecorateDialog"));
}

TEST_F(Rooms, AToyIsDraggedWithinTheFloorAndPutAwayInTheChest) {
    const Object* toy = Place(Yarn, {0, -4}).GetObject();
    const FreeDecorate& record = House().FreeToy();
    // Worked out anew for each use, because the toy moves between the drags. The point lies a
    // little above its foot.
    const auto grip = [&] { return WorldToDesign(toy->Position() + Vec2(0, 0.3f)); };

    session.Drag(grip(), {1070, 300});
    // The target lies beyond the floor, so the toy stops at the limits, 940 across and 1290 down.
    EXPECT_NEAR(WorldToDesign(record.Position()).x, 940, 0.1);
    EXPECT_NEAR(WorldToDesign(record.Position()).y, 1290, 0.1);
    EXPECT_NEAR(toy->Children().front()->LocalScale().x, 70, 0.1);
    EXPECT_FALSE(IsOpen("UI/DragTip"));

    DecorateDialog::Show();
    Wait(1);
    session.Drag(grip(), InTheChest);
    Wait(1);
    EXPECT_TRUE(record.InPlace()) << "there is no chest under a dialog";
    Tap("Close");

    // The toy already lies at the chest from the drag before, so with the dialog closed, picking
    // it up and letting go is enough.
    session.Hold(WorldToDesign(toy->Position()), 0.5f);
    Wait(1);
    EXPECT_FALSE(record.InPlace());
    EXPECT_EQ(record.Position(), FreeDecorate::Nowhere);
    EXPECT_THAT(InRoom<FreeDecorateControl>(), testing::IsEmpty());
}

TEST_F(Rooms, TidyingBlocksInputAndTheMessNeverComesBack) {
    Go(Kitchen, false);
    bool done = false;
    Shown().CleaPoorDecorate(1, [&] { done = true; });
    Wait(1.4f);
    EXPECT_TRUE(IsOpen("Plot/Block"));
    EXPECT_FALSE(done);
    Wait(0.2f);
    // Sets the flag back to false as it is read, so it can serve the second tidying below.
    EXPECT_TRUE(std::exchange(done, false));
    EXPECT_FALSE(IsOpen("Plot/Block"));

    Go(Bedroom, false);
    Go(Kitchen, false);
    Frames(1);
    EXPECT_EQ(InRoom<PoorDecorateControl>().size(), 3u);
    // There is nothing left to tidy, so the callback runs at once, without a wait.
    Shown().CleaPoorDecorate(1, [&] { done = true; });
    EXPECT_TRUE(done);
}

TEST_F(Rooms, TheStorysChoiceIsTriedInTheRoomAndKeptOnlyByOk) {
    bool done = false;
    const FixedDecorate& sofa = Room(LivingRoom).GetDecorate(Sofa);
    Shown().DecorateRoom(Sofa, FixedDecorate::NoVariant, [&] { done = true; });
    Tap("Choice1");
    EXPECT_THAT(PicturesIn(Sofa), ElementsAre("Decorate/306_1"));
    // The picture is only a preview: the slot itself is still locked until Ok.
    EXPECT_FALSE(sofa.IsUnlock());

    Tap("Ok");
    EXPECT_EQ(sofa.UsingIndex(), 1);
    EXPECT_TRUE(IsOpen("UI/RoomProgress"));
    Wait(1.1f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(IsOpen("UI/RoomProgress"));
}

}  // namespace
}  // namespace home
