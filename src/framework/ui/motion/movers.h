// Components that keep their object in motion for as long as they are enabled.
#pragma once

#include "engine/scene/object.h"
#include "framework/common/uses_engine.h"

namespace framework {

// Along the object's own axes, in units a second.
class Move : public Component {
public:
    static void Describe(Type<Move>& type);

private:
    void OnUpdate() override;

    Vec2 speed{};
};

// In degrees a second, counter-clockwise.
class Rotate : public Component {
public:
    static void Describe(Type<Rotate>& type);

private:
    void OnUpdate() override;

    float eulerAngle = 0;
    bool timeScale = true;
};

// Drifts between random points on a circle around where it started.
class UIRandomMove : public Component {
public:
    static void Describe(Type<UIRandomMove>& type);

private:
    void OnStart() override { origin = start = destination = GetObject()->LocalPosition(); }
    void OnUpdate() override;

    float radius = 10;
    float offset = 0.1f;  // This near counts as there.
    float speed = 1;

    Vec2 origin{}, start{}, destination{};
    float timer = 0;
};

// Scrolls the object's RawImage sideways, in picture widths a second.
class RawImageUVMove : public Component {
public:
    static void Describe(Type<RawImageUVMove>& type);

private:
    void OnUpdate() override;

    float speed = 0;
};

}  // namespace framework
