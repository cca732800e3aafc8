/*
 * Reads and writes positions, angles and whole poses for the tween components, in local or world
 * terms. World angles are summed up the chain of parents and converted back on writing. The Begin
 * methods prepare a tween before the base restarts it. A pose tween looks up its end objects at
 * each sample, so it follows them if they move.
 */
#include "framework/ui/tweens/transform_tweens.h"

#include "engine/assets/type.h"

namespace framework {
namespace {

float WorldAngle(const Object* object) {
    // The sum is not wrapped: 350 under a parent at 20 gives 370.
    return object ? object->LocalAngle() + WorldAngle(object->Parent()) : 0;
}
void SetWorldAngle(Object* object, float angle) {
    // A world angle of 90 under a parent at 30 becomes a local 60.
    object->SetLocalAngle(angle - WorldAngle(object->Parent()));
}

}  // namespace

void TweenPosition::Describe(Type<TweenPosition>& type) {
    ValueTweener::Describe(type);
    type.Field("worldSpace", &TweenPosition::worldSpace);
}

TweenPosition* TweenPosition::Begin(Object* object, float seconds, Vec2 position, bool inWorld) {
    return UITweener::Begin<TweenPosition>(object, seconds, [&](TweenPosition& tween) {
        // Must come before Aim, which reads the starting value through Value and would otherwise
        // take it in the wrong space.
        tween.worldSpace = inWorld;
        tween.Aim(position);
    });
}

Vec2 TweenPosition::Value() const {
    return worldSpace ? GetObject()->Position() : GetObject()->AnchoredPosition();
}
void TweenPosition::SetValue(Vec2 value) {
    worldSpace ? GetObject()->SetPosition(value) : GetObject()->SetAnchoredPosition(value);
}

void TweenRotation::Describe(Type<TweenRotation>& type) {
    ValueTweener::Describe(type);
    type.Field("worldSpace", &TweenRotation::worldSpace);
}

TweenRotation* TweenRotation::Begin(Object* object, float seconds, float angle, bool inWorld) {
    return UITweener::Begin<TweenRotation>(object, seconds, [&](TweenRotation& tween) {
        tween.worldSpace = inWorld;
        tween.Aim(angle);
    });
}

float TweenRotation::Value() const {
    return worldSpace ? WorldAngle(GetObject()) : GetObject()->LocalAngle();
}
void TweenRotation::SetValue(float value) {
    worldSpace ? SetWorldAngle(GetObject(), value) : GetObject()->SetLocalAngle(value);
}

void TweenTransform::Describe(Type<TweenTransform>& type) {
    type.Base<UITweener>();
    type.Field("from", &TweenTransform::from);
    type.Field("to", &TweenTransform::to);
    type.Field("parentWhenFinished", &TweenTransform::parentWhenFinished);
}

TweenTransform* TweenTransform::Begin(Object* object, float seconds, Object* target, Object* start) {
    return UITweener::Begin<TweenTransform>(object, seconds, [&](TweenTransform& tween) {
        tween.from = start;
        tween.to = target;
        // A reused tween would otherwise start from the pose of its earlier run.
        tween.ownPose.reset();
    });
}

TweenTransform::Pose TweenTransform::Pose::Of(const Object& object) {
    // Position and angle are in the world, but the scale is local, so differently scaled parents
    // are not evened out.
    return {object.Position(), object.LocalScale(), WorldAngle(&object)};
}

void TweenTransform::OnSample(float easedFactor, bool isFinished) {
    if (!to) return;
    Object* object = GetObject();
    // Taken once, before the first write; later the object has already been moved by the tween
    // itself.
    if (!ownPose) ownPose = Pose::Of(*object);
    const Pose start = from ? Pose::Of(*from) : *ownPose;
    const Pose end = Pose::Of(*to);

    object->SetPosition(Lerp(start.position, end.position, easedFactor));
    object->SetLocalScale(Lerp(start.scale, end.scale, easedFactor));
    // Folds the difference into -180 to 180. From 350 to 10 it is -340, which becomes 20, so the
    // object turns 20 forward instead of 340 back.
    const float shortestTurn = std::remainder(end.angle - start.angle, 360.0f);
    // Clamped so that an overshooting easing does not turn the object past its target.
    SetWorldAngle(object, start.angle + shortestTurn * Clamp01(easedFactor));
    // Comes after the final pose is set. Loop and PingPong never finish by themselves, so they do
    // not get here.
    if (parentWhenFinished && isFinished) object->SetParent(to, true);
}

}  // namespace framework
