// Reading the words and numbers of the source formats. Splitting and trimming are the engine's own.
#pragma once

#include "engine/core/strings.h"

namespace bake {

using engine::ReplaceAll;
using engine::Split;
using engine::Trim;
using engine::Words;

/// Throws unless the whole word is a finite number.
double ParseNumber(std::string_view word);

}  // namespace bake
