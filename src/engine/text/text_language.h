// The language that texts are read in. A Chinese character has one code point, but each region draws it its own way.
#pragma once

#include <string>

#include "engine/core/per_run.h"

namespace engine {

struct TextLanguage {
    static TextLanguage& Get() { return PerRun<TextLanguage>(); }

    // Such as "zh-TW". A text keeps the forms that it was shaped with.
    std::string tag = "zh-CN";
};

}  // namespace engine
