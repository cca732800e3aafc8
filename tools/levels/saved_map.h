// The map editor saves a map's properties and its tileset's tiles as lists; the game reads them as objects, by name
// and by tile id.
#pragma once

#include <string>
#include <string_view>

namespace levels {

// The same map with those lists turned into objects; any other text comes back as it was.
// Throws std::runtime_error for a layer that the editor stored compressed, which the game cannot read.
std::string InObjectStyle(std::string_view map);

}  // namespace levels
