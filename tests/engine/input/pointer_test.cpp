/*
 * Checks how pointer input reaches components and the polled Input state. Listener writes down the
 * callbacks it hears and Poller writes one character a frame, so a test compares short strings.
 * Input comes through the fixture's taps, presses and releases, or is pushed as raw events before
 * frames are run.
 */
#include "engine/input/pointer.h"
#include "engine/input/collider.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

struct Listener : Component, PointerHandler, PressHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPress() override { heard += "press "; }

    std::string heard;
};

struct Poller : Component {
    void OnUpdate() override { seen += Input::PointerWentDown() ? "D" : Input::IsPointerHeld() ? "h" : "."; }

    std::string seen;
};

using Pointer = support::EngineFixture;

TEST_F(Pointer, TheReleaseGoesToThePressedObjectAndClicksOnlyOnIt) {
    Listener* listener =
        Make(R"(<Object><CanvasScaler/><Object size="200"><HitArea/></Object></Object>)")->Add<Listener>();
    Tap({0, 0});
    EXPECT_EQ(std::exchange(listener->heard, ""), "down up click ");
    Press({0, 0});
    // The square reaches 100 design pixels from the centre, so 400 is outside it: the up still
    // comes, the click does not.
    Release({400, 0});
    EXPECT_EQ(listener->heard, "down up ");
}

TEST_F(Pointer, AColliderHearsOfAPressButIsNoInterface) {
    Listener* listener = Make(R"(<Object at="2 0"><Collider/></Object>)")->Add<Listener>();
    Tap({0, 0});
    Tap({2 * DesignPixelsPerUnit, 0});
    EXPECT_EQ(listener->heard, "press ");
    EXPECT_FALSE(Input::IsPointerOverInterface());
}

TEST_F(Pointer, ASwipeWithinOneFrameIsStillSeenStepByStep) {
    const Poller* poller = Object::Create("Poller")->Add<Poller>();
    Input::Push({InputEvent::Kind::PointerDown, {10, 10}});
    Input::Push({InputEvent::Kind::PointerMove, {200, 10}});
    Input::Push({InputEvent::Kind::PointerUp, {200, 10}});
    // The three events were pushed together but are played out over frames: the down gives D, the
    // move is seen as h, the up gives a dot, and the fourth frame adds another dot.
    RunFrames(4);
    EXPECT_EQ(poller->seen, "Dh..");
}

}  // namespace
}  // namespace engine
