// Plays a score in ABC notation on the instruments of a sound font.
#pragma once

#include <stdexcept>

#include "wave.h"

namespace bake {

struct Performance {
    Wave wave;
    double writtenSeconds = 0;
};

struct NotationError : std::runtime_error {
    NotationError(int line, const std::string& message) : std::runtime_error(message), line(line) {}
    int line;
};

/// Throws a NotationError also for what abc2midi only warns of, such as a bar of the wrong length.
Performance Perform(std::string_view score, const fs::path& soundFont);

}  // namespace bake
