// The small components that only templates use, each checked by what it has done to its object.
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/resources/atlas.h"
#include "framework/text/text_components.h"
#include "framework/ui/widgets/shapes.h"
#include "support/stage_fixture.h"

namespace framework {
namespace {

using ComponentsTest = support::StageFixture;

// One row of a table: the components to put into an object, how to read their effect as a number,
// and the number wanted. The reader is a plain function pointer, so a lambda used here cannot
// capture anything.
struct Case {
    const char* components;
    float (*measure)(Object&);
    float expected;
};

float X(Object& object) {
    return object.LocalPosition().x;
}
float Y(Object& object) {
    return object.LocalPosition().y;
}
float Angle(Object& object) {
    return object.LocalAngle();
}
float ScaleX(Object& object) {
    return object.LocalScale().x;
}
float Height(Object& object) {
    return object.Size().y;
}
// Gives 1 for a visible child and 0 for a hidden one. The components must include an object named
// Child, because the result of Find is used unchecked.
float ShowsChild(Object& object) {
    return object.Find("Child")->IsActive();
}

// The size gives a press at {0, 0} something to hit, and gives the tests a known size to compare
// with.
std::string InObject(const char* components) {
    return fmt::format(R"(<Object size="100">{}</Object>)", components);
}

// A frame or two of a second's run.
float Tolerance(float expected) {
    return std::abs(expected) * 0.05f + 0.001f;
}

// Effects that end in a state are read as 0 or 1: a finished fade of the volume has switched its
// source off, and DelayAnimator with two seconds to wait still keeps its animator off. The minimum
// text size reads as 0 when it is not set, which is the case when BestFitInLang names a language
// other than the current one.
TEST_F(ComponentsTest, EachHasDoneItsWorkAfterOneSecond) {
    // The numbers follow from one second of running. A turn of 450 degrees reads as 90. DoPosition
    // waits half a second and then covers half its way, from 100 to 150. DoScale begins its second
    // round after 0.8 seconds and is a quarter into it, 1 + 2 / 4 = 1.5. TweenHeight is half way,
    // 10 + 100 = 110. Move follows the object's own direction, so a turn by 90 degrees sends it
    // along Y.
    const Case cases[] = {
        {R"(<Move speed="40 0"/>)", X, 40},
        {R"(<Move speed="40 0"/><TweenRotation to="90" duration="0"/>)", Y, 40},
        {R"(<Rotate eulerAngle="450"/>)", Angle, 90},
        {R"(<UIRandomMove radius="100" speed="50"/>)", [](Object& o) { return glm::length(o.LocalPosition()); }, 50},
        {R"(<RawImageUVMove speed=".5"/>)", [](Object& o) { return o.Get<RawImage>()->uvRect.min.x; }, 0.5f},
        {R"(<DoPosition from="100 0" to="200 0" delay=".5"/>)", X, 150},
        {R"(<DoScale from="1" to="3" duration=".8" isLoop="true"/>)", ScaleX, 1.5f},
        {R"(<TweenHeight from="10" to="210" duration="2"/>)", Height, 110},
        {R"(<TweenCanvasGroupAlpha to="0" duration="4"/><Object><AlphaGroup/></Object>)",
         [](Object& o) { return o.GetInChildren<AlphaGroup>()->alpha; }, 0.75f},
        {R"(<Image solid="true"/><TweenColor from="#000000" to="#FF0000" duration="2"/>)",
         [](Object& o) { return o.Get<Image>()->color.r; }, 0.5f},
        {R"(<AudioSource/><TweenVolume to="0" duration=".5"/>)",
         [](Object& o) -> float { return o.Get<AudioSource>()->IsEnabled(); }, 0},
        {R"(<Object name="Child"><TweenTransform to="#Goal" duration="2"/></Object><Object name="Goal" at="80 0"/>)",
         [](Object& o) { return X(*o.Find("Child")); }, 40},
        {R"(<Animator/><DelayAnimator duration="2"/>)",
         [](Object& o) -> float { return o.Get<Animator>()->IsEnabled(); }, 0},
        {R"(<Animator/><DelayAnimator/>)", [](Object& o) -> float { return o.Get<Animator>()->IsEnabled(); }, 1},
        {R"(<AutoDestroy zhObj="#Child"/><Object name="Child"/>)", ShowsChild, 0},
        {R"(<Object><AutoDestroy delay=".5"/></Object>)", [](Object& o) -> float { return o.Children().empty(); }, 1},
        {R"(<Toggle/><SettingToggle onNode="#Child"/><Object name="Child"/>)", ShowsChild, 0},
        {R"(<Text/><BestFitInLang/>)", [](Object& o) { return o.Get<Text>()->minSize.value_or(0); }, 10},
        {R"(<Text/><BestFitInLang lang="zh"/>)", [](Object& o) { return o.Get<Text>()->minSize.value_or(0); }, 0},
        {R"(<SpriteRenderer sprite="Common/Cloth"/><ScaleToScreenSize/>)",
         [](Object& o) { return o.Get<SpriteRenderer>()->Bounds().Size().x * ScaleX(o) / Camera::View().Size().x; }, 1},
    };
    for (const Case& each : cases) {
        Object* object = Place(InObject(each.components));
        RunFor(1);
        EXPECT_NEAR(each.measure(*object), each.expected, Tolerance(each.expected)) << each.components;
        // Removed at once so that the next case does not share the stage with this object.
        object->DestroyNow();
    }
}

TEST_F(ComponentsTest, ButtonFeedbackLastsAsLongAsThePress) {
    const Case cases[] = {{R"(<Button/><UIButtonOffset/>)", Y, -2},
                          {R"(<Button/><UIButtonRotation pressed="15"/>)", Angle, 15}};
    for (const Case& each : cases) {
        Object* object = Place(InObject(each.components));
        // Lets the new object live through its first frames before the press reaches it.
        RunFrames();
        Press({0, 0});
        // Long enough for the movement to finish, which is why the value is compared exactly; the
        // same time is given to the way back after the release.
        RunFor(0.3f);
        EXPECT_EQ(each.measure(*object), each.expected) << each.components;
        Release({0, 0});
        RunFor(0.3f);
        EXPECT_EQ(each.measure(*object), 0) << each.components;
        object->DestroyNow();
    }
}

TEST_F(ComponentsTest, ClicksShowObjectsAndCallWidgets) {
    // SettingToggle hides its child before a click, as the table of the first test shows, and one
    // tap brings it out. The Button's click names a method of another component on the same
    // object, which sets the size to 30 by 70.
    const Case cases[] = {
        {R"(<Button/><UIButtonActivate target="#Child"/><Object name="Child" active="false"/>)", ShowsChild, 1},
        {R"(<Toggle/><SettingToggle onNode="#Child"/><Object name="Child"/>)", ShowsChild, 1},
        {R"(<Button click="SetOriginSize"/><RawImagePot originSize="30 70"/>)", Height, 70},
    };
    for (const Case& each : cases) {
        Object* object = Place(InObject(each.components));
        RunFrames();
        Tap({0, 0});
        EXPECT_EQ(each.measure(*object), each.expected) << each.components;
        object->DestroyNow();
    }
}

TEST_F(ComponentsTest, AScreenReplaysItsTweensWhenItComesOutOfThePool) {
    Assets::AddTemplates("Popping", R"(<Object><TweenScale from="0" to="2"/><TweenOnUIShow/></Object>)");
    // Held across Back and the second Overlay so that the check looks at the pooled object itself.
    const Ref<Object> screen = ModMenu::Ins()->Overlay({"Popping"}).Objects().front();
    // The tween runs for one second, so it has ended at scale 2 when the screen is put away.
    RunFor(1.1f);
    ModMenu::Ins()->Back(false);
    ModMenu::Ins()->Overlay({"Popping"});
    RunFor(0.5f);
    // Half way through the replay the scale is 1. Without a replay it would still be 2.
    EXPECT_NEAR(ScaleX(*screen), 1, 0.1f);
}

TEST_F(ComponentsTest, SpritesAreFoundByAtlasAndName) {
    // An unknown name gives an empty sprite, not an exception.
    EXPECT_FALSE(Atlas("Common").GetSprite("NoSuchSprite"));
    const Object* object =
        Place(InObject(R"(<ImageSpriteReassign atlasPath="Common" spriteName="Plate" autoResize="true"/>)"));
    EXPECT_EQ(object->Get<Image>()->sprite->name, "Common/Plate");
    // autoResize takes the size from the sprite, so the 100 set by the template must be gone.
    EXPECT_NE(object->Size(), Vec2(100));
}

TEST_F(ComponentsTest, VerticalTextRunsDownwardsAndThenToTheLeft) {
    Text* text =
        Place(R"(<Object size="400"><Text text="山水&#10;月" size="40"/><VerticalText/></Object>)")->Get<Text>();
    const auto& glyphs = text->GetLayout().glyphs;
    ASSERT_EQ(glyphs.size(), 4u);  // The line break is one of them.
    // The area of 400 is centred, so its top right corner is at {200, 200} and the first glyph of
    // size 40 has its centre at {180, 180}. The next one is 40 lower, and the second column lies
    // 48 to the left, at 132. Index 2 is left out because it is the line break.
    const std::pair<int, Vec2> centres[] = {{0, {180, 180}}, {1, {180, 140}}, {3, {132, 180}}};
    for (const auto& [i, centre] : centres) EXPECT_LT(glm::distance(glyphs[i].Center(), centre), 0.01f) << i;
}

TEST_F(ComponentsTest, TheFrameRateIsWrittenOut) {
    const Object* label = Place("<Object><ShowFPS/></Object>");
    RunFor(0.5f);
    // The template holds no Text, so ShowFPS has to supply the one that is read here.
    EXPECT_EQ(label->Get<Text>()->GetText(), "fps 60.00");
}

TEST_F(ComponentsTest, TheAuthorsWordingOnlyFillsAnEmptyText) {
    const Object* label =
        Place(R"(<Object><Text/><TextHelper key="COMMON_DIALOG_CANCEL" originStringValue="Draft"/></Object>)");
    // The text already shows the words for the key, so recovering leaves it alone. Only after
    // DebugClean has emptied it does originStringValue come in.
    label->Get<TextHelper>()->DebugRecover();
    EXPECT_EQ(label->Get<Text>()->GetText(), "Cancel");
    label->Get<TextHelper>()->DebugClean();
    label->Get<TextHelper>()->DebugRecover();
    EXPECT_EQ(label->Get<Text>()->GetText(), "Draft");
}

}  // namespace
}  // namespace framework
