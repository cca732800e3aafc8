/*
 * Turns queued events into a state of the input that code can poll during a frame. Push only
 * stores an event. BeginFrame clears the last frame's Changes, applies events from the front of
 * the queue until MustWait stops it, and then tells the PointerRouter what happened. Held keys,
 * the pointer, the stick and the composition carry over from frame to frame; what is in Changes
 * does not.
 */
#include "engine/input/input.h"

#include <bitset>
#include <deque>

#include "engine/core/per_run.h"
#include "engine/input/pointer_router.h"
#include "engine/render/camera.h"
#include "engine/render/scene_walk.h"

namespace engine {
namespace {

using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;
using Kind = InputEvent::Kind;

// What is true for one frame only.
struct Changes {
    bool moved = false, wentDown = false, wentUp = false;
    Vec2 wheel{};
    Keys down, typed, up;
    std::string text;
};

struct InputState {
    std::deque<InputEvent> queue;
    PointerRouter router;
    Changes frame;
    Vec2 pointer{-1, -1}, stick{};
    bool held = false;
    int touches = 0;
    Keys keys;
    std::string composition;
    std::optional<Rect> textArea;
};

InputState& State() {
    return PerRun<InputState>();
}

std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

// A quick swipe must still be seen as a press, then a move with the button held, then a release; and keys keep their
// order among the typed letters.
bool MustWait(const InputState& state, const InputEvent& event) {
    // A press or release closes the frame to everything behind it. Down, Move and Up queued
    // together therefore take three frames.
    if (state.frame.wentDown || state.frame.wentUp) return true;
    if (event.kind == Kind::PointerUp) return state.frame.moved;
    // One key press or repeat a frame, and none after text: Backspace followed by the letter "a"
    // takes two frames, so a text field cannot apply them in the wrong order.
    if (event.kind == Kind::KeyDown || event.kind == Kind::KeyRepeat)
        return state.frame.typed.any() || !state.frame.text.empty();
    return event.kind == Kind::Text && state.frame.typed.any();
}

void Apply(InputState& state, const InputEvent& event) {
    Changes& frame = state.frame;
    switch (event.kind) {
        case Kind::PointerMove:
        case Kind::PointerDown:
        case Kind::PointerUp:
            // A press or release that carries a new position counts as a move too.
            frame.moved |= std::exchange(state.pointer, event.value) != event.value;
            // Plain assignment loses nothing, as MustWait lets no event through after a press or
            // release. A second PointerDown while the button is held is no press, and a PointerUp
            // without a press is no release.
            frame.wentDown = event.kind == Kind::PointerDown && !state.held;
            frame.wentUp = event.kind == Kind::PointerUp && state.held;
            state.held = (state.held || frame.wentDown) && !frame.wentUp;
            break;
        case Kind::Wheel: frame.wheel += event.value; break;
        case Kind::KeyDown:
            state.keys.set(Bit(event.key));
            frame.down.set(Bit(event.key));
            [[fallthrough]];
        case Kind::KeyRepeat: frame.typed.set(Bit(event.key)); break;
        case Kind::KeyUp:
            // The bit in frame.down stays set, so a key pressed and let go within one frame is
            // still seen by WentDown, though IsHeld is already false.
            state.keys.reset(Bit(event.key));
            frame.up.set(Bit(event.key));
            break;
        case Kind::Text:
            frame.text += event.text;
            // The entered text takes the place of what was being composed.
            state.composition.clear();
            break;
        case Kind::Composition: state.composition = event.text; break;
        case Kind::Stick: state.stick = event.value; break;
        case Kind::Touches: state.touches = static_cast<int>(event.value.x); break;
    }
}

}  // namespace

void Input::Push(InputEvent event) {
    State().queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    InputState& state = State();
    state.frame = {};
    // An event that must wait also holds back all those behind it, which keeps their order. Just
    // after the reset MustWait refuses nothing, so a queue that is not empty shrinks by at least
    // one event a frame.
    for (; !state.queue.empty() && !MustWait(state, state.queue.front()); state.queue.pop_front())
        Apply(state, state.queue.front());

    // The move goes first, so that the router has the new position before it handles the press or
    // release made there.
    if (state.frame.moved) state.router.Move(state.pointer);
    if (state.frame.wheel != Vec2(0)) state.router.Scroll(state.frame.wheel);
    if (state.frame.wentDown) state.router.Press();
    if (state.frame.wentUp) state.router.Release();
}

Vec2 Input::PointerPosition() {
    return State().pointer;
}

Vec2 Input::PointerWorld() {
    return Camera::ScreenToWorld(State().pointer);
}

bool Input::PointerWentDown() {
    return State().frame.wentDown;
}

bool Input::IsPointerHeld() {
    return State().held;
}

bool Input::IsPointerOverInterface() {
    return SceneWalk::HitTest(State().pointer) != nullptr;
}

Vec2 Input::Wheel() {
    return State().frame.wheel;
}

int Input::TouchCount() {
    return State().touches;
}

bool Input::WentDown(Key key) {
    return State().frame.down[Bit(key)];
}

bool Input::WasTyped(Key key) {
    return State().frame.typed[Bit(key)];
}

bool Input::WentUp(Key key) {
    return State().frame.up[Bit(key)];
}

bool Input::IsHeld(Key key) {
    return State().keys[Bit(key)];
}

Vec2 Input::Axes() {
    // WentDown is asked as well, so that a tap shorter than a frame still counts. Opposite arrows
    // cancel out and leave the choice to the stick. Right and Up together give (1, 1), which is
    // longer than 1.
    const auto pushed = [](Key key) { return IsHeld(key) || WentDown(key) ? 1.0f : 0.0f; };
    const Vec2 arrows(pushed(Key::Right) - pushed(Key::Left), pushed(Key::Up) - pushed(Key::Down));
    return arrows != Vec2(0) ? arrows : State().stick;
}

// The reference points into the frame's state, which the next BeginFrame empties; copy the text to
// keep it.
const std::string& Input::TypedText() {
    return State().frame.text;
}

const std::string& Input::Composition() {
    return State().composition;
}

void Input::SetTextArea(std::optional<Rect> area) {
    State().textArea = area;
    // When editing ends, an unfinished composition must not show up in the next field.
    if (!area) State().composition.clear();
}

std::optional<Rect> Input::TextArea() {
    return State().textArea;
}

}  // namespace engine
