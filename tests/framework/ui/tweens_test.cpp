/*
 * Checks the easing functions on their own, then plays tweens and other motion components on a
 * stage and reads the values they leave on their objects. Most objects come from markup and are
 * sampled after a stated stretch of time, with tolerances where the exact frame matters. Tweens of
 * zero duration, or ones already at their end, finish inside the call that plays them, which lets
 * some tests check callbacks without running a frame.
 */
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "framework/ui/motion/typing.h"
#include "framework/ui/tweens/transform_tweens.h"
#include "framework/ui/tweens/widget_tweens.h"
#include "framework/ui/widgets/toggles.h"
#include "support/stage_fixture.h"

namespace framework {
namespace {

using TweensTest = support::StageFixture;

TEST(EaseManager, EveryEasingRunsFromStartToEnd) {
    // Goes through the enum by its names, so an easing added later is covered without a change
    // here.
    for (const auto& [name, type] : EnumNames(EaseType())) {
        EXPECT_NEAR(EaseManager::EasingFromType(2, 6, 0, type), 2, 1e-4) << name;
        EXPECT_NEAR(EaseManager::EasingFromType(2, 6, 1, type), 6, 1e-4) << name;
    }
}

TEST(EaseManager, MatchesTheClassicEquationsAtAQuarter) {
    using enum EaseType;
    // The expected values follow from the formulas at t = 0.25: easeOutQuad gives 1 - 0.75² =
    // 0.4375, and easeInOutCubic gives 4 · 0.25³ = 0.0625. The back easings are negative because
    // they first pull away from the target.
    const std::pair<EaseType, float> cases[] = {
        {easeOutQuad, 0.4375f},  {easeInOutCubic, 0.0625f},  {easeOutSine, 0.38268f},
        {easeOutExpo, 0.82322f}, {easeOutCirc, 0.66144f},    {easeOutBounce, 0.47266f},
        {easeInBack, -0.06414f}, {easeInOutBack, -0.09968f}, {easeOutElastic, 0.91161f},
        {punch, 0.25f},
    };
    for (const auto& [type, value] : cases)
        EXPECT_NEAR(EaseManager::EasingFromType(0, 1, 0.25f, type), value, 1e-4) << value;
}

TEST_F(TweensTest, ScaleOvershootsWhereAlphaStops) {
    Object* object = Place(R"(<Object><Image solid="true"/>
        <TweenScale from="0" to="2" easeType="easeOutBack"/><TweenAlpha from="0" to=".5" easeType="easeOutBack"/></Object>)");
    RunFor(0.6f);
    // At 0.6 the easing is near 1.1, so the scale passes its target of 2 and reaches about 2.2.
    // The alpha, driven by the same curve, must be held at exactly 0.5.
    EXPECT_GT(object->LocalScale().x, 2.1f);
    EXPECT_EQ(object->Get<Image>()->color.a, 0.5f);
    RunFor(0.5f);
    EXPECT_EQ(object->LocalScale(), Vec2(2));
    EXPECT_FALSE(object->Get<TweenScale>()->IsEnabled());
}

TEST_F(TweensTest, StylesWrapTheFactorOnRealTimeAfterTheDelay) {
    // With the time scale at 0, the tweens can only advance on real time.
    Time::SetScale(0);
    const std::pair<const char*, float> cases[] = {{"Once", 100}, {"Loop", 25}, {"PingPong", 75}};
    for (const auto& [style, x] : cases) {
        Object* object = Place(
            fmt::format(R"(<Object at="-1 0"><TweenPosition to="100 0" delay=".5" style="{}"/></Object>)", style));
        RunFor(0.45f);
        // The start value of -1 differs from the tween's own start, so an unchanged -1 shows that
        // nothing is applied during the delay.
        EXPECT_EQ(object->LocalPosition().x, -1);
        // In all 1.75 s have passed, less 0.5 s of delay, which gives a raw factor of 1.25. Once
        // stops at 1, Loop wraps to 0.25 and PingPong turns back to 0.75, hence 100, 25 and 75.
        RunFor(1.3f);
        EXPECT_NEAR(object->LocalPosition().x, x, 3) << style;
    }
}

TEST_F(TweensTest, DisablingKeepsThePlaceAndPlayingBackwardsEndsAtTheStart) {
    auto* tween = Place(R"(<Object><TweenRotation from="10" to="90"/></Object>)")->Get<TweenRotation>();
    RunFor(0.5f);
    tween->SetEnabled(false);
    RunFor(1);
    EXPECT_NEAR(tween->TweenFactor(), 0.5f, 0.03f);

    int finishes = 0;
    tween->AddOnFinished({tween, [&] { ++finishes; }});
    tween->PlayReverse();
    // Going back from the middle takes half the duration, so 0.6 s is enough. Arriving at the
    // start counts as a finish too.
    RunFor(0.6f);
    EXPECT_EQ(tween->GetObject()->LocalAngle(), 10);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TweensTest, FinishListDropsOneShotsAndIsNotReentered) {
    const char* instant = R"(<Object><TweenScale duration="0" enabled="false"/></Object>)";
    auto* tween = Place(instant)->Get<TweenScale>();
    auto* other = Place(instant)->Get<TweenScale>();
    std::string calls;
    EventDelegate once(tween, [&] { calls += "once "; });
    once.oneShot = true;
    const EventDelegate always(tween, [&] {
        calls += "always ";
        other->PlayForward();
    });
    other->AddOnFinished({other, [&] { calls += "nested "; }});
    for (const EventDelegate& entry : {once, always, always}) tween->AddOnFinished(entry);

    tween->PlayForward();
    tween->PlayForward();
    // The one-shot entry is gone after the first run, and the entry added twice runs once per
    // play. "nested" is absent because the other tween finished while this one was still calling
    // its list.
    EXPECT_EQ(calls, "once always always ");

    tween->SetOnFinished({other, "Vanish"});
    tween->PlayForward();
    ExpectError("Could not find method 'Vanish' on TweenScale");
}

TEST_F(TweensTest, ATemplateChainsTweensAndShapesThemWithKeys) {
    Object* object = Place(R"(<Object>
        <TweenScale duration=".1"><OnFinished call="#Next.PlayForward"/></TweenScale>
        <Object name="Next"><TweenWidth to="100" duration=".1" enabled="false"><Key/><Key time="1" value=".5"/></TweenWidth></Object>
      </Object>)");
    // Enough for both tweens of 0.1 s in turn. The keys bend the curve to end at 0.5 instead of 1,
    // so the width stops at half of 100.
    RunFor(0.3f);
    EXPECT_EQ(object->Find("Next")->Size().x, 50);
}

TEST_F(TweensTest, AFinishCallReadsItsArgumentsWhenItIsMade) {
    Object* object = Place(R"(<Object>
        <TweenScale duration=".1">
          <OnFinished target="#Tab" method="OnToggleOn"><Parameter obj="#Source" field="worldSpace"/></OnFinished>
        </TweenScale>
        <Object name="Source"><TweenPosition enabled="false"/></Object>
        <Object name="Tab"><Toggle/><TabBtn/></Object></Object>)");
    RunFor(0.2f);
    EXPECT_FALSE(object->Find("Tab")->Get<TabBtn>()->IsActived());
    // The same callback now passes a different value, since the field is read at the moment of the
    // call and not when the template is built. The tween is already at its end, so playing it
    // forward finishes at once.
    object->Find("Source")->Get<TweenPosition>()->worldSpace = true;
    object->Get<TweenScale>()->PlayForward();
    EXPECT_TRUE(object->Find("Tab")->Get<TabBtn>()->IsActived());
}

TEST_F(TweensTest, BeginLeavesOtherGroupsAlone) {
    Object* object = Place(R"(<Object><TweenScale tweenGroup="1" enabled="false"/></Object>)");
    TweenScale* added = TweenScale::Begin(object, 0, Vec2(3));
    EXPECT_EQ(object->LocalScale(), Vec2(3));
    // The tween from the first Begin is reused and starts from the current scale of 3. The one in
    // group 1 is left alone, so the object ends up with two.
    EXPECT_EQ(TweenScale::Begin(object, 1, Vec2(1)), added);
    EXPECT_EQ(added->from, Vec2(3));
    EXPECT_EQ(object->GetAll<TweenScale>().size(), 2u);
}

TEST_F(TweensTest, WidgetTweensWrapAndRound) {
    Object* object = Place(
        R"(<Object><Slider/><Text/><TweenSlider to="2.25" duration="0"/><TweenText to="3.14159" digits="2" duration="0"/></Object>)");
    RunFrames();
    // 2.25 wraps round to its fraction of 0.25 instead of stopping at the slider's end.
    EXPECT_EQ(object->Get<Slider>()->Value(), 0.25f);
    EXPECT_EQ(object->Get<Text>()->GetText(), "3.14");
}

TEST_F(TweensTest, AButtonShrinksUnderThePointerAndSnapsBackWhenHidden) {
    Object* button = Place(R"(<Object use="Kit/Pressable" scale="2"><UIButtonScale originOne="true"/></Object>)");
    RunFrames();
    Press({0, 0});
    RunFor(0.2f);
    EXPECT_EQ(button->LocalScale(), Vec2(0.95f));
    Release({0, 0});
    RunFor(0.2f);
    // The button was placed at scale 2, but originOne makes 1 the size it shrinks from and returns
    // to.
    EXPECT_EQ(button->LocalScale(), Vec2(1));

    Press({0, 0});
    RunFor(0.05f);
    // Hidden in the middle of shrinking and with no release sent, the button must come back at its
    // resting size and not stay partly shrunk.
    button->SetActive(false);
    button->SetActive(true);
    RunFor(0.2f);
    EXPECT_EQ(button->LocalScale(), Vec2(1));
}

TEST_F(TweensTest, ADialogSlidesInToItsPlace) {
    Object* dialog = Place(R"(<Object at="30 -60"><DialogTween/></Object>)");
    RunFrames();
    EXPECT_GT(dialog->LocalPosition().x, 800);
    RunFor(0.35f);
    EXPECT_EQ(dialog->LocalPosition(), Vec2(30, -60));
}

TEST_F(TweensTest, ADelayedButtonComesEvenIfItsPageWasHiddenMeanwhile) {
    Object* button = Place(R"(<Object><DelayBtn duration="1"/></Object>)");
    RunFor(0.5f);
    EXPECT_EQ(button->LocalScale(), Vec2(0));
    button->SetActive(false);
    button->SetActive(true);
    // Long enough for the whole 1 s delay even if it starts again when the button is shown.
    RunFor(1.2f);
    EXPECT_EQ(button->LocalScale(), Vec2(1));
}

TEST_F(TweensTest, TypedTextEndsUpWhole) {
    Object* letter = Place(R"(<Object><Text text="Dear Poppy"/><AutoDoText duration="1"/></Object>)");
    // The tag brackets are escaped so that they reach the text as rich text markup and are not
    // parsed as child elements. Tags are not counted: both texts have 10 visible characters.
    Text* slow = Place(R"(<Object><Text text="&lt;b>Dear&lt;/b> Poppy"/><Typewriter/></Object>)")->Get<Text>();
    RunFor(0.55f);
    EXPECT_EQ(letter->Get<Text>()->VisibleCount(), 5);
    EXPECT_EQ(slow->VisibleCount(), 5);
    letter->Get<AutoDoText>()->TextTw().Kill();
    // Killing the tween midway must not leave the letter cut off at 5 characters.
    EXPECT_GE(letter->Get<Text>()->VisibleCount(), 10);
    RunFor(1);
    EXPECT_EQ(slow->VisibleCount(), 10);
}

TEST_F(TweensTest, AFlipBookRestsOnItsFirstFrameBetweenLoops) {
    const Image* image =
        Place(R"(<Object><Image/><SpriteFrameAnim sprites="Common/Cloth Common/Plate" coldTime="1"/></Object>)")
            ->Get<Image>();
    // The steps add up, so the samples fall at 0.15, 0.25, 1.2 and 1.37 s. The two Cloth samples
    // span the cold time, and Plate follows only once it is over.
    const std::pair<float, const char*> steps[] = {
        {0.15f, "Common/Plate"}, {0.1f, "Common/Cloth"}, {0.95f, "Common/Cloth"}, {0.17f, "Common/Plate"}};
    for (const auto& [seconds, sprite] : steps) {
        RunFor(seconds);
        EXPECT_EQ(image->sprite->name, sprite) << seconds;
    }
}

}  // namespace
}  // namespace framework
