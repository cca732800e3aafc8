// What a player can see and reach right now. Positions are design pixels from the top left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace playtest {

using engine::Vec2;

struct Control {
    engine::Ref<engine::Object> object;
    // A point at which a tap reaches it.
    Vec2 at;
};

Vec2 DesignToScreen(Vec2 design);
Vec2 WorldToDesign(Vec2 world);
// The whole window.
Vec2 DesignArea();

// Template paths, bottom first; covered pages are left out.
std::vector<std::string> OpenScreens();
bool IsOpen(std::string_view screen);

std::vector<std::string> VisibleTexts();
bool IsTextVisible(std::string_view part);

// In the order of the tree.
std::vector<Control> ReachableControls();
// Picks one at random, for far less than it costs to list them all.
std::optional<Vec2> AnyReachableControl(engine::RandomSource& dice);
std::optional<Vec2> TapPoint(const engine::Object& control);
// The first of that name which a tap would reach. "Row/Buy" is a "Buy" somewhere under a "Row".
std::optional<Vec2> FindControl(std::string_view name);
// The middle of the first shown object of that name, control or not: somewhere to drop what is dragged.
std::optional<Vec2> FindPlace(std::string_view name);

}  // namespace playtest
