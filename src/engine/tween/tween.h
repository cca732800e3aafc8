// Animations started from code. A tween begins at the next update, goes on while its target is inactive and dies
// silently with it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

namespace engine {

class AlphaGroup;
class Drawable;
class Image;
class Object;
struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

constexpr auto EnumNames(LoopType) {
    using enum LoopType;
    return std::to_array<EnumName<LoopType>>({{"Restart", Restart}, {"Yoyo", Yoyo}, {"Incremental", Incremental}});
}

// A handle. Every call does nothing once the tween has ended; the default one has.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> made) : state(std::move(made)) {}

    // OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetRealTime(bool real = true) const;
    // Jumps to the given end value now and runs back to where the target was.
    Tween From() const;

    // A callback is skipped once its owner is gone.
    Tween OnStart(Owner owner, Action action) const;
    Tween OnUpdate(Owner owner, Action action) const;
    // After each loop.
    Tween OnStepComplete(Owner owner, Action action) const;
    Tween OnComplete(Owner owner, Action action) const;
    // When it completes or is killed.
    Tween OnKill(Owner owner, Action action) const;

    bool IsActive() const;
    // Stops it where it is, without completing.
    void Kill() const;
    // Jumps to the end and completes now.
    void Complete() const;
    // Waits until it has ended.
    Routine operator co_await() const;

protected:
    friend class Sequence;
    std::weak_ptr<TweenState> state;
};

// Tweens and callbacks on one time line. Its target is also the owner of those callbacks.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner target);

    Sequence Append(const Tween& tween) const;
    // Starts together with the tween appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
};

// Each runs from the value that the target has when the tween starts.
namespace tween {

Tween Move(Object* object, Vec2 world, float seconds);
Tween MoveX(Object* object, float worldX, float seconds);
Tween MoveY(Object* object, float worldY, float seconds);
Tween LocalMove(Object* object, Vec2 local, float seconds);
Tween LocalMoveX(Object* object, float x, float seconds);
Tween LocalMoveY(Object* object, float y, float seconds);
Tween AnchoredMove(Object* object, Vec2 anchored, float seconds);
// Through the points at an even speed.
Tween Path(Object* object, std::vector<Vec2> world, float seconds);
Tween Scale(Object* object, Vec2 scale, float seconds);
Tween Scale(Object* object, float scale, float seconds);
Tween ScaleX(Object* object, float x, float seconds);
Tween ScaleY(Object* object, float y, float seconds);
// Never takes a short cut: 720 is two turns.
Tween Rotate(Object* object, float degrees, float seconds);
Tween Size(Object* object, Vec2 sizeDelta, float seconds);

// These swing about the starting value, `vibrato` times a second, and die away.
Tween PunchPosition(Object* object, Vec2 punch, float seconds, int vibrato = 10);
Tween PunchRotation(Object* object, float degrees, float seconds, int vibrato = 10);
Tween ShakePosition(Object* object, Vec2 strength, float seconds, int vibrato = 10, float randomness = 90);

Tween Fade(Drawable* drawable, float alpha, float seconds);
Tween Fade(AlphaGroup* group, float alpha, float seconds);
Tween Fill(Image* image, float amount, float seconds);
Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> set);

// Kills the tweens of that very target: an object's moves, or a component's fades.
void KillAll(Owner target);
bool IsTweening(Owner target);

// Called by the engine, once a frame.
void Update();

}  // namespace tween
}  // namespace engine
