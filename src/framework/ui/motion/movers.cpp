/*
 * Each OnUpdate scales its motion by the time since the last frame, so the pace does not hang on
 * the frame rate. UIRandomMove adds that time up and interpolates between two points; the others
 * step on from the current state.
 */
#include "framework/ui/motion/movers.h"

#include "engine/assets/type.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace framework {

void Move::Describe(Type<Move>& type) {
    type.Field("speed", &Move::speed);
}

void Move::OnUpdate() {
    Object* object = GetObject();
    // The matrix leaves the object's scale out, so scaling does not alter the speed. At an angle
    // of 90, a speed of (10, 0) moves it 10 up a second.
    object->SetLocalPosition(
        Matrix::Of(object->LocalPosition(), object->LocalAngle(), Vec2(1)).Point(speed * Time::Delta()));
}

void Rotate::Describe(Type<Rotate>& type) {
    type.Field("eulerAngle", &Rotate::eulerAngle);
    type.Field("timeScale", &Rotate::timeScale);
}

void Rotate::OnUpdate() {
    const float turn = eulerAngle * (timeScale ? Time::Delta() : Time::RealDelta());
    GetObject()->SetLocalAngle(std::fmod(GetObject()->LocalAngle() + turn, 360.0f));
}

void UIRandomMove::Describe(Type<UIRandomMove>& type) {
    type.Field("radius", &UIRandomMove::radius);
    type.Field("offset", &UIRandomMove::offset);
    type.Field("speed", &UIRandomMove::speed);
}

void UIRandomMove::OnUpdate() {
    const Vec2 position = GetObject()->LocalPosition();
    // OnStart makes all three points equal, so the first update already picks a destination.
    if (glm::distance(position, destination) < offset) {
        const float angle = Radians(static_cast<float>(Random::Range(0, 360)));
        start = position;
        // Measured from the origin, not from the current position, so the drift never strays
        // beyond the circle.
        destination = origin + Vec2(std::sin(angle), std::cos(angle)) * radius;
        timer = 0;
        return;
    }
    timer += Time::Delta();
    const float travelled = timer * speed, distance = glm::distance(start, destination);
    // When start and destination coincide, the comparison fails and the division by zero is never
    // reached.
    GetObject()->SetLocalPosition(travelled < distance ? Lerp(start, destination, travelled / distance) : destination);
}

void RawImageUVMove::Describe(Type<RawImageUVMove>& type) {
    type.Field("speed", &RawImageUVMove::speed);
}

void RawImageUVMove::OnUpdate() {
    Rect& uv = GetObject()->GetOrAdd<RawImage>()->uvRect;
    // The picture repeats, so dropping whole widths changes nothing but keeps the number precise.
    const float x = std::fmod(uv.min.x + Time::Delta() * speed, 1.0f);
    uv = {{x, 0}, {x + 1, 1}};
}

}  // namespace framework
