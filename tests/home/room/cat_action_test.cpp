/*
 * Follows single cats through the room in running time: walking, using decorations, showing
 * bubbles and wearing outfits. Each test puts cats at chosen spots, lets time pass and reads the
 * clip, the scale and the drawing order from the rig, or the picture from the bubble. A lower
 * position in the room means nearer to the player, drawn larger and further in front. Taps go
 * through the real input, so what is drawn in front decides what they reach.
 */
#include "activities/friend/friend_service.h"
#include "engine/animation/rig.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/ui/stack/ui_mod.h"
#include "home/home_fixture.h"
#include "home/room/decorate_tip.h"

namespace home {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class CatInRoom : public HomeFixture {
protected:
    // Adopt leaves the cat at a spot of its own, so after the move it is reset once more to rest
    // at the new one.
    CatAction& AdoptAt(int catId, Vec2 world) {
        CatAction& cat = Adopt(catId);
        cat.GetObject()->SetPosition(world);
        cat.ResetState(false);
        return cat;
    }
    static const Rig& RigOf(const CatAction& cat) { return *cat.GetObject()->Get<Rig>(); }
    // The picture in its bubble; empty without one.
    static std::string Bubble(const CatAction& cat) {
        const auto* pop = cat.GetObject()->GetInChildren<CatPop>();
        return pop ? pop->GetObject()->Find("Icon")->Get<Image>()->sprite->name : "";
    }
    // The point is given in the cat's own space, above its feet, so it moves along with the cat's
    // position, size and direction.
    void Stroke(const CatAction& cat) { session.Tap(playtest::WorldToDesign(cat.GetObject()->ToWorld({0.2f, 1.2f}))); }
};

TEST_F(CatInRoom, AWalkTakesTwoSecondsAUnitAndPassesBehindWhatIsNearer) {
    CatAction &walker = AdoptAt(Biscuit, {2.4f, -5.4f}), &sitter = AdoptAt(Pepper, {0, -4.5f});
    EXPECT_EQ(RigOf(walker).order, 48);
    const float nearScale = walker.GetObject()->LocalScale().y;

    bool arrived = false;
    // From {2.4, -5.4} to {0, -3.6} is 2.4 across and 1.8 up, which makes 3 units and 6 seconds.
    // At 5.9 the cat is still walking, at 6.1 it has arrived.
    walker.CatMove({0, -3.6f}, [&] { arrived = true; });
    Wait(5.9f);
    EXPECT_FALSE(arrived);
    EXPECT_THAT(RigOf(walker).Clip(), StartsWith("walk"));
    EXPECT_LT(walker.GetObject()->LocalScale().x, 0) << "it faces left";
    EXPECT_LT(walker.GetObject()->LocalScale().y, nearScale);
    // The walker began in front of the sitter with 48 and is now further back, so the two have
    // changed places.
    EXPECT_EQ(RigOf(walker).order, 47);
    EXPECT_EQ(RigOf(sitter).order, 48);
    Wait(0.2f);
    EXPECT_TRUE(arrived);

    // Resting turns the cat to face right again.
    walker.ResetState(false);
    EXPECT_GT(walker.GetObject()->LocalScale().x, 0);
}

TEST_F(CatInRoom, OneCatAtATimeUsesADecorationUntilItGoes) {
    const FreeDecorateControl& cushion = Place(Cushion, {-1, -4});
    CatAction &first = AdoptAt(Biscuit, {0, -4}), &second = AdoptAt(Pepper, {3, -5});
    EXPECT_TRUE(first.CatMoveToFreeDecorate());
    // The first cat holds the cushion from the moment it sets out, not from its arrival.
    EXPECT_FALSE(second.CatMoveToFreeDecorate());
    // The cushion is one unit away, about two seconds of walking.
    Wait(3);
    EXPECT_EQ(RigOf(first).Clip(), "sleep");
    EXPECT_GT(RigOf(first).order, cushion.GetObject()->GetInChildren<SpriteRenderer>()->order) << "on it, not under it";
    EXPECT_THAT(RigOf(second).Clip(), StartsWith("walk"));

    House().GetFreeDecorate(Cushion).ClearDecorate();
    Frames(1);
    // Compares by the order of CatState: anything up to SitSad passes, so the order of its values
    // matters here.
    EXPECT_LE(first.CurAction(), CatState::SitSad);
}

TEST_F(CatInRoom, AToyAtTheLeftEdgeIsPlayedWithFromTheRight) {
    CatAction& cat = AdoptAt(Biscuit, {0, -5});
    const FreeDecorateControl& yarn = Place(Yarn, {-10, -5});
    ASSERT_TRUE(cat.CatMoveToFreeDecorate());
    // The toy itself says which state a cat takes when playing with it. The later checks make
    // sense only once the cat is there, hence ASSERT.
    ASSERT_TRUE(session.WaitFor([&] { return cat.CurAction() == yarn.catState; }, 15));
    EXPECT_GT(cat.GetObject()->Position().x, yarn.GetObject()->Position().x);
    EXPECT_LT(cat.GetObject()->LocalScale().x, 0);
}

TEST_F(CatInRoom, AHeldToyIsInFrontOfACatNearerThanItUntilItIsLetGo) {
    const FreeDecorateControl& yarn = Place(Yarn, {0.2f, -3.8f});
    const CatAction& cat = AdoptAt(Pepper, {1.8f, -4.6f});
    const auto* ball = yarn.GetObject()->GetInChildren<SpriteRenderer>();
    // The cat stands lower and so covers the ball at first. Without this the check while the toy
    // is held would prove nothing.
    ASSERT_LT(ball->order, RigOf(cat).order);

    session.Press(playtest::WorldToDesign(yarn.GetObject()->Position() + Vec2(0, 0.3f)));
    // Long enough for the room to sort itself by height again while the toy is held.
    Wait(0.5f);
    // Outfits are drawn one above their cat's order, so the ball has to be higher than that as
    // well.
    EXPECT_GT(ball->order, RigOf(cat).order + 1) << "over the cat and what it wears";
    session.Release();
    Wait(0.2f);
    EXPECT_LT(ball->order, RigOf(cat).order);
}

// A tap reaches whatever is drawn in front, so the mission's tip would be out of reach behind a cat.
TEST_F(CatInRoom, AMissionsTipStandsInFrontOfACatThatPassesIt) {
    const std::vector<DecorateTip*> tips = InRoom<DecorateTip>();
    ASSERT_FALSE(tips.empty());
    const Vec2 tip = tips.front()->GetObject()->Position();
    // One unit below the tip the cat counts as nearer, and its body reaches up over the tip.
    AdoptAt(Pepper, tip - Vec2(0, 1));
    Wait(1.6f);
    Tap("MissionTip");
    EXPECT_TRUE(IsOpen("UI/PlotTaskDialog"));
}

TEST_F(CatInRoom, ATapAsksForABubbleThatGoesButABadNeedsStays) {
    const CatAction& cat = AdoptAt(Pepper, {0, -4});
    Stroke(cat);
    EXPECT_EQ(Bubble(cat), "CatState/i_cat_state_0");
    Wait(5.1f);
    EXPECT_EQ(Bubble(cat), "");

    // From 100 down to 40, below the limit of 50. Ten seconds are then about twice as long as the
    // passing bubble lasted.
    Cats().Item(Pepper).ExpendValue(60);
    Wait(10);
    EXPECT_EQ(Bubble(cat), "CatState/i_cat_state_1");
    Tap("Bubble");
    // Training is not open yet, so the tap only brings up a message. Once it is open the same tap
    // leads to the board and the bubble goes.
    EXPECT_TRUE(ShowsKey("UI_MAINBOARD_ONBTNTRAINCLICK"));

    Services::Common->Level = 21;
    Services::Common->CatTrain = true;
    Tap("Bubble");
    EXPECT_TRUE(IsOpen("UI/TrainBoard"));
    EXPECT_TRUE(Shows("Pepper"));
    EXPECT_EQ(Bubble(cat), "");
}

TEST_F(CatInRoom, TheFriendsGiftShowsOnEveryCatButIsGivenOnce) {
    const CatAction &biscuit = AdoptAt(Biscuit, {-1.5f, -4}), &pepper = AdoptAt(Pepper, {1.5f, -4});
    Cats().Item(Biscuit).ExpendValue(60);
    Wait(1);
    Services::Friend->GenerateANewFriend();
    Wait(0.6f);
    EXPECT_EQ(Bubble(biscuit), "CatPop/Pop/i_letter") << "ahead of a need that cannot be seen to yet";
    EXPECT_EQ(Bubble(pepper), "");
    // Pepper has no need to show, so its letter appears only when it is stroked.
    Stroke(pepper);
    EXPECT_EQ(Bubble(pepper), "CatPop/Pop/i_letter");

    Tap("Bubble");
    EXPECT_TRUE(IsOpen("UI/PostCardDialog"));
    EXPECT_TRUE(Services::Friend->CatCard);
    ModMenu::Ins()->Back();
    // The other cat's bubble is still there to be tapped. It must vanish without giving the gift
    // again.
    Tap("Bubble");
    EXPECT_FALSE(IsOpen("UI/PostCardDialog"));
    EXPECT_EQ(Bubble(biscuit) + Bubble(pepper), "");
}

TEST_F(CatInRoom, TheFeedingLessonsBubbleReplacesAnyOther) {
    CatAction& cat = AdoptAt(Biscuit, {0, -4});
    Services::Common->Level = 20;
    Services::Friend->GenerateANewFriend();
    Wait(0.6f);
    cat.OnHungerCat();
    // Longer than a passing bubble lasts, so the lesson's bubble is also shown to stay.
    Wait(6);
    EXPECT_EQ(Bubble(cat), "CatState/i_cat_state_1");
}

TEST_F(CatInRoom, ANewHatTakesTheOldOnesPlaceAndIsDrawnOverTheCat) {
    const CatAction& cat = Adopt(Biscuit);
    while (Cats().CanDrawBox()) Cats().RandomCatDecorate();
    // Index 0 and 1 are both worn on the head and 5 at the neck. The later hat, 1, replaces the
    // first one and leaves the neck alone.
    for (const int index : {0, 5, 1}) Cats().CatDecorate()[index]->SetAtCat(Biscuit);
    // An outfit for another cat, which must not turn up in Biscuit's list.
    Cats().CatDecorate()[2]->SetAtCat(Pepper);
    Frames(1);

    std::vector<std::string> worn;
    for (const SpriteRenderer* outfit : cat.GetObject()->GetAllInChildren<SpriteRenderer>()) {
        worn.push_back(outfit->GetObject()->Parent()->Name() + " " + outfit->sprite->name);
        EXPECT_EQ(outfit->order, RigOf(cat).order + 1);
    }
    EXPECT_THAT(worn, ElementsAre("HeadAnchor CatDecorate/102", "NeckAnchor CatDecorate/106"));
}

}  // namespace
}  // namespace home
