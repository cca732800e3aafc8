// The little that the bake needs to know of a MIDI file.
#pragma once

#include <string_view>

namespace bake {

/// The written length of a tune in one tempo, without the time that its last notes ring on.
double TuneSeconds(std::string_view midi);

}  // namespace bake
