// A bolt between two objects, which takes a new crooked path in every frame.
#pragma once

#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "framework/common/uses_engine.h"

namespace match3 {

using namespace framework;

class UVChainLightning : public Component {
public:
    static void Describe(Type<UVChainLightning>& type);

    void Connect(Object* from, Object* to);

private:
    void OnUpdate() override;
    void Subdivide(Vec2 from, Vec2 to, float spread, std::vector<Vec2>& points);

    // Each halving of a segment moves its middle by up to half the spread, which runs from `displacement` to `detail`.
    float detail = 1, displacement = 15, yOffset = 0;
    std::vector<Ref<LineRenderer>> lines;
    Ref<Object> start, target;
    RandomSource random;
};

}  // namespace match3
