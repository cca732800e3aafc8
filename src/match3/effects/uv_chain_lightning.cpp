/*
 * Draws the bolt by splitting the line between two objects again and again, pushing each middle
 * aside by a random amount. Connect sets the ends and draws at once; OnUpdate then redraws.
 */
#include "match3/effects/uv_chain_lightning.h"

#include "engine/assets/type.h"
#include "engine/core/time.h"

namespace match3 {

void UVChainLightning::Describe(Type<UVChainLightning>& type) {
    type.Field("detail", &UVChainLightning::detail);
    type.Field("displacement", &UVChainLightning::displacement);
    type.Field("yOffset", &UVChainLightning::yOffset);
    type.Field("lines", &UVChainLightning::lines);
}

void UVChainLightning::Connect(Object* from, Object* to) {
    start = from;
    target = to;
    random = RandomSource(Time::Frame());
    OnUpdate();
}

void UVChainLightning::OnUpdate() {
    if (!start || !target || Time::Scale() == 0) return;
    const Vec2 raised(0, yOffset), end = target->Position() + raised;
    std::vector<Vec2> points;
    Subdivide(start->Position() + raised, end, displacement, points);
    // Subdivide adds just the start of each piece, so the last end is added here.
    points.push_back(end);
    for (LineRenderer* line : lines) line->points = points;
}

void UVChainLightning::Subdivide(Vec2 from, Vec2 to, float spread, std::vector<Vec2>& points) {
    // `detail` must be above zero for the halving to end. From 15 down to 1 it splits four times,
    // giving 16 pieces.
    if (spread < detail) return points.push_back(from);
    const Vec2 middle = (from + to) / 2.0f + Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)} * spread;
    Subdivide(from, middle, spread / 2, points);
    Subdivide(middle, to, spread / 2, points);
}

}  // namespace match3
