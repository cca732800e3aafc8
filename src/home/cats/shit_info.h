// A heap of litter on the floor. Heaps belong to no room: every room shows them all.
#pragma once

#include "engine/core/math.h"
#include "framework/json/json.h"
#include "home/uses_game.h"

namespace home {

struct ShitInfo {
    static ShitInfo FromJson(const JToken& saved) { return {{saved["x"].AsFloat(), saved["y"].AsFloat()}}; }
    JObject ToJson() const { return {{"x", Position.x}, {"y", Position.y}}; }

    bool operator==(const ShitInfo&) const = default;

    // In world units.
    Vec2 Position;
};

}  // namespace home
