/*
 * Wraps the engine's parser so that a malformed, infinite or NaN word throws, with the word
 * quoted.
 */
#include "text_utils.h"

#include <cmath>
#include <stdexcept>

namespace bake {

double ParseNumber(std::string_view word) {
    const std::optional<double> value = engine::ParseNumber<double>(word);
    if (!value || !std::isfinite(*value)) throw std::runtime_error("\"" + std::string(word) + "\" is not a number");
    return *value;
}

}  // namespace bake
