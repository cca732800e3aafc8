/*
 * Builds the track behind each tween function and hands it to Play with its target and length.
 * Begin or BeginReversed fixes the two ends of a run when the tween starts, so it has to come
 * before Apply, which then writes the value for a progress t. Single runs between two values go
 * through To and ValueTrack, while paths, punches and shakes go through PolylineTrack. Property
 * lets the same helpers serve position, scale, size and angle. Tracks hold bare pointers to
 * objects and components, and so rely on a tween never outliving its target.
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/tween/track.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine::tween {
namespace {

// A straight run between two values. The getter is called only by the two Begin methods, so later
// changes to the target from elsewhere do not move the ends.
template <class Value, class Get, class Set>
class ValueTrack : public Track {
public:
    ValueTrack(Get getter, Set setter, Value end) : get(std::move(getter)), set(std::move(setter)), to(end) {}

    void Begin() override { from = get(); }
    // Swaps the ends: with a target at 2 and a given end of 10, the run goes from 10 back to 2.
    void BeginReversed() override { from = std::exchange(to, get()); }
    // At t == 1 the end value is set as given, so that no rounding in Lerp leaves the target
    // slightly off.
    void Apply(float t) override { set(t == 1 ? to : Lerp(from, to, t)); }

private:
    Get get;
    Set set;
    Value from{}, to;
};

// Deduces the types of the two lambdas, which have no names that a caller could write out as
// template arguments.
template <class Value, class Get, class Set>
Tween To(Owner target, Get get, Set set, Value to, float seconds) {
    return Play(target, seconds, std::make_unique<ValueTrack<Value, Get, Set>>(std::move(get), std::move(set), to));
}

// One of an object's vectors.
struct Property {
    Vec2 (*get)(const Object&);
    void (*set)(Object&, Vec2);
};

constexpr Property WorldPosition{[](const Object& o) { return o.Position(); },
                                 [](Object& o, Vec2 v) { o.SetPosition(v); }};
constexpr Property LocalPosition{[](const Object& o) { return o.LocalPosition(); },
                                 [](Object& o, Vec2 v) { o.SetLocalPosition(v); }};
constexpr Property Anchored{[](const Object& o) { return o.AnchoredPosition(); },
                            [](Object& o, Vec2 v) { o.SetAnchoredPosition(v); }};
constexpr Property LocalScale{[](const Object& o) { return o.LocalScale(); },
                              [](Object& o, Vec2 v) { o.SetLocalScale(v); }};
constexpr Property SizeDelta{[](const Object& o) { return o.SizeDelta(); },
                             [](Object& o, Vec2 v) { o.SetSizeDelta(v); }};
// One number dressed as a vector so that it fits Property: reading fills both parts, writing uses
// x alone.
constexpr Property Angle{[](const Object& o) { return Vec2(o.LocalAngle()); },
                         [](Object& o, Vec2 v) { o.SetLocalAngle(v.x); }};

Tween Both(Object* object, Property property, Vec2 to, float seconds) {
    return To(
        object, [=] { return property.get(*object); }, [=](Vec2 value) { property.set(*object, value); }, to, seconds);
}

// The other axis is read again at each step and written back unchanged. MoveX and MoveY can
// therefore run on one object at the same time, where two tweens made by Both would overwrite each
// other.
Tween OneAxis(Object* object, Property property, int axis, float to, float seconds) {
    const auto set = [=](float value) {
        Vec2 both = property.get(*object);
        both[axis] = value;
        property.set(*object, both);
    };
    return To(
        object, [=] { return property.get(*object)[axis]; }, set, to, seconds);
}

// Runs from the property's starting value through points, either evenly in distance or evenly in time.
class PolylineTrack : public Track {
public:
    // Path takes points as they are and spaces them by distance. Offsets takes points relative to
    // the starting value and gives each stretch the same time.
    enum class Kind { Path, Offsets };

    PolylineTrack(Object* target, Property changed, std::vector<Vec2> through, Kind polylineKind)
        : object(target), property(changed), points(std::move(through)), kind(polylineKind) {}

    // Puts the starting value in front and gives each point its mark, the running total up to it.
    // From (0, 0) through (3, 4) and (3, 10), a Path has the marks 0, 5 and 11, while Offsets
    // would count 0, 1, 2. Points and marks are changed in place, so this must run just once for a
    // track.
    void Begin() override {
        const Vec2 start = property.get(*object);
        if (kind == Kind::Offsets) {
            for (Vec2& point : points) point += start;
        }
        points.insert(points.begin(), start);
        marks.push_back(0);
        for (std::size_t i = 1; i < points.size(); ++i) {
            marks.push_back(marks.back() + (kind == Kind::Path ? glm::distance(points[i - 1], points[i]) : 1));
        }
    }

    void Apply(float t) override {
        // A t below 0 stays at the start. With the marks 0, 5 and 11, a t of 0.5 gives 5.5, which
        // lies between the second and third point.
        const float mark = std::max(t, 0.0f) * marks.back();
        const std::size_t next = std::ranges::upper_bound(marks, mark) - marks.begin();
        // Reached at t of 1 or more, and also when the points all coincide and the total is 0.
        if (next == marks.size()) return property.set(*object, points.back());
        // The mark found is strictly greater than the one before it, so this never divides by
        // zero, even where a point is repeated.
        const float fraction = (mark - marks[next - 1]) / (marks[next] - marks[next - 1]);
        // Offsets slow down towards each point and speed up after it, as a swing does. A Path goes
        // straight on to keep its speed.
        property.set(*object, Lerp(points[next - 1], points[next],
                                   kind == Kind::Path ? fraction : Evaluate(Ease::InOutSine, fraction)));
    }

private:
    Object* object;
    Property property;
    std::vector<Vec2> points;
    Kind kind;
    std::vector<float> marks;
};

// `direction` gives each swing at full strength; the last one is back at rest.
template <class Direction>
Tween Swing(Object* object, Property property, float seconds, int vibrato, Direction direction) {
    // At least two, because the fading below divides by count - 1.
    const int count = std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
    std::vector<Vec2> offsets(count);
    // Half a second at 10 a second makes 5 offsets with the strengths 1, 0.75, 0.5, 0.25 and 0.
    // `direction` is called once for each, in order, so it may carry state from one swing to the
    // next.
    for (int i = 0; i < count; ++i)
        offsets[i] = direction(i) * (1 - static_cast<float>(i) / static_cast<float>(count - 1));
    auto track = std::make_unique<PolylineTrack>(object, property, std::move(offsets), PolylineTrack::Kind::Offsets);
    // The track eases each swing by itself. The default ease on top would crowd the swings towards
    // the start.
    return Play(object, seconds, std::move(track)).SetEase(Ease::Linear);
}

// Even swings go towards the punch and odd ones the opposite way. The lambda may hold references
// because Swing is done with it before it returns.
Tween Punch(Object* object, Property property, Vec2 punch, float seconds, int vibrato) {
    return Swing(object, property, seconds, vibrato, [&](int i) { return i % 2 == 0 ? punch : -punch; });
}

}  // namespace

Tween Move(Object* object, Vec2 world, float seconds) {
    return Both(object, WorldPosition, world, seconds);
}

Tween MoveX(Object* object, float worldX, float seconds) {
    return OneAxis(object, WorldPosition, 0, worldX, seconds);
}

Tween MoveY(Object* object, float worldY, float seconds) {
    return OneAxis(object, WorldPosition, 1, worldY, seconds);
}

Tween LocalMove(Object* object, Vec2 local, float seconds) {
    return Both(object, LocalPosition, local, seconds);
}

Tween LocalMoveX(Object* object, float x, float seconds) {
    return OneAxis(object, LocalPosition, 0, x, seconds);
}

Tween LocalMoveY(Object* object, float y, float seconds) {
    return OneAxis(object, LocalPosition, 1, y, seconds);
}

Tween AnchoredMove(Object* object, Vec2 anchored, float seconds) {
    return Both(object, Anchored, anchored, seconds);
}

// The points leave out the object's own position, which the track adds when it begins.
Tween Path(Object* object, std::vector<Vec2> world, float seconds) {
    return Play(object, seconds,
                std::make_unique<PolylineTrack>(object, WorldPosition, std::move(world), PolylineTrack::Kind::Path));
}

Tween Scale(Object* object, Vec2 scale, float seconds) {
    return Both(object, LocalScale, scale, seconds);
}

Tween Scale(Object* object, float scale, float seconds) {
    return Scale(object, Vec2(scale), seconds);
}

Tween ScaleX(Object* object, float x, float seconds) {
    return OneAxis(object, LocalScale, 0, x, seconds);
}

Tween ScaleY(Object* object, float y, float seconds) {
    return OneAxis(object, LocalScale, 1, y, seconds);
}

Tween Rotate(Object* object, float degrees, float seconds) {
    // Angles are blended as plain numbers, with no wrapping at 360, which is what makes several
    // turns possible.
    return Both(object, Angle, Vec2(degrees), seconds);
}

Tween Size(Object* object, Vec2 sizeDelta, float seconds) {
    return Both(object, SizeDelta, sizeDelta, seconds);
}

Tween PunchPosition(Object* object, Vec2 punch, float seconds, int vibrato) {
    return Punch(object, LocalPosition, punch, seconds, vibrato);
}

Tween PunchRotation(Object* object, float degrees, float seconds, int vibrato) {
    return Punch(object, Angle, Vec2(degrees), seconds, vibrato);
}

Tween ShakePosition(Object* object, Vec2 strength, float seconds, int vibrato, float randomness) {
    // Its own source, so that a shake more or less leaves the game's draws alone.
    RandomSource random(Time::Frame());
    float angle = random.Range(0.0f, 360.0f);
    return Swing(object, LocalPosition, seconds, vibrato, [&](int) {
        // Turns to the far side, give or take `randomness` degrees. At 0 the shake stays on one
        // line, and at 90 each swing still ends in the half opposite the last one.
        angle += 180 + random.Range(-randomness, randomness);
        // Strength counts for each axis separately, so (5, 0) shakes sideways only.
        return strength * Vec2(std::cos(Radians(angle)), std::sin(Radians(angle)));
    });
}

Tween Fade(Drawable* drawable, float alpha, float seconds) {
    // Touches only the alpha, so the colour itself can be changed meanwhile. The target is the
    // component, not its object.
    return To(
        drawable, [=] { return drawable->color.a; }, [=](float value) { drawable->color.a = value; }, alpha, seconds);
}

Tween Fade(AlphaGroup* group, float alpha, float seconds) {
    return To(
        group, [=] { return group->alpha; }, [=](float value) { group->alpha = value; }, alpha, seconds);
}

Tween Fill(Image* image, float amount, float seconds) {
    return To(
        image, [=] { return image->FillAmount(); }, [=](float value) { image->SetFillAmount(value); }, amount, seconds);
}

Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> set) {
    // The getter returns the given `from`, so this run does not depend on any current value of the
    // target.
    return To(
        target, [from] { return from; }, std::move(set), to, seconds);
}

}  // namespace engine::tween
