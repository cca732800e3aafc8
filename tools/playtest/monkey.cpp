/*
 * Throws weighted random input at the game. Fidget creates one set of Paws and has it act once for
 * each input, restarting the game when it has asked to quit; Monkey then has ReturnHome prove that
 * the game can still be played. The choices come from a random source seeded from the session's
 * options, so a run can be repeated.
 */
#include "playtest/monkey.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "playtest/campaign.h"
#include "playtest/view.h"

namespace playtest {

using namespace engine;

namespace {

// About a board's cell, so that a short drag is a swap.
constexpr float Stride = 102;
constexpr Vec2 Directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
// Escape fills three of the seven places and so comes up three times as often as any other key.
constexpr Key Keys[] = {Key::Escape, Key::Escape, Key::Escape, Key::Return, Key::Left, Key::Down, Key::Backspace};

class Paws {
public:
    // The frame number is mixed in so that a second call later in the same session does not repeat
    // the first one's choices.
    explicit Paws(Session& playing) : session(playing), dice(session.Options().seed * 7919 + Time::Frame()) {}

    void Act() {
        struct Habit {
            int percent;
            void (Paws::*act)();
        };
        // The percentages add up to 100, and must go on doing so: with less, some rolls would do
        // nothing, and with more, the last habits would come up less often than they say.
        static constexpr Habit Habits[] = {
            {42, &Paws::TapControl}, {6, &Paws::TapTwice}, {5, &Paws::TapTwoControls}, {10, &Paws::TapAnywhere},
            {3, &Paws::Hold},        {14, &Paws::Swipe},   {4, &Paws::DragAnywhere},   {5, &Paws::HitKey},
            {1, &Paws::Type},        {1, &Paws::Pause},    {9, &Paws::Wait},
        };
        int roll = dice.Range(0, 100);
        // Takes each share off the roll until it drops below 0. A roll of 45 leaves 3 after
        // TapControl and -3 after TapTwice, so it taps twice.
        for (const Habit& habit : Habits) {
            if ((roll -= habit.percent) < 0) return (this->*habit.act)();
        }
    }

private:
    Vec2 Anywhere() { return Vec2{dice.Range(0.0f, 1.0f), dice.Range(0.0f, 1.0f)} * DesignArea(); }
    Vec2 AnyControl() {
        const std::optional<Vec2> at = AnyReachableControl(dice);
        // With nothing to reach, any point will do, so an input is still made.
        return at ? *at : Anywhere();
    }

    void TapControl() {
        session.Tap(AnyControl());
        session.Wait(dice.Range(0.0f, 0.5f));
    }
    void TapTwice() {
        // Chosen once, so that both taps land on the same point even if the control moves.
        const Vec2 at = AnyControl();
        session.Tap(at);
        session.Tap(at);
    }
    // The second is chosen before the first has had its effect.
    void TapTwoControls() {
        for (const Vec2 at : {AnyControl(), AnyControl()}) session.Tap(at);
    }
    void TapAnywhere() { session.Tap(Anywhere()); }
    void Hold() {
        const Vec2 at = AnyControl();
        session.Hold(at, dice.Range(0.2f, 1.5f));
    }
    void Swipe() {
        // Starts up to four strides from the middle each way, 408 design pixels, and goes one
        // stride along an axis, which on a board swaps two neighbors.
        const Vec2 from = DesignArea() / 2.0f + Vec2{dice.Range(-4.0f, 4.0f), dice.Range(-4.0f, 4.0f)} * Stride;
        session.Drag(from, from + Directions[dice.Range(0, 4)] * Stride);
    }
    void DragAnywhere() {
        const Vec2 from = AnyControl();
        session.Drag(from, Anywhere());
    }
    void HitKey() { session.Hit(Keys[dice.Range(0, static_cast<int>(std::size(Keys)))]); }
    // Mixes plain characters with one of several bytes, a tag and a placeholder in braces, to try
    // text that is handled or formatted in special ways.
    void Type() { session.Type("a1猫<b>{0}"); }
    // From a moment to a day and a half, and now and then backwards.
    void Pause() {
        constexpr float Absences[] = {2, 40, 40, 700, 4000, 130'000, -4000};
        session.SetPaused(true);
        session.MoveClock(Absences[dice.Range(0, static_cast<int>(std::size(Absences)))]);
        session.SetPaused(false);
    }
    void Wait() { session.Wait(dice.Range(0.1f, 3.0f)); }

    Session& session;
    RandomSource dice;
};

}  // namespace

void Fidget(Session& session, int count) {
    // Runs first because Paws reads the frame number as it is made.
    session.RunFrame();
    // Lives on through restarts, so the sequence of choices continues rather than beginning again.
    Paws paws(session);
    for (int input = 0; input < count; ++input) {
        paws.Act();
        if (!Engine::Get().IsQuitRequested()) continue;
        session.Restart();
        session.RunFrame();
    }
}

void Monkey(Session& session, int count) {
    Fidget(session, count);
    ReturnHome(session);
}

}  // namespace playtest
