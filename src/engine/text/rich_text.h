// The markup that texts may hold: <b>, <i>, <size=40>, <color=#F30D0D> and <material=1>, in any letter case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Markup {
    bool bold = false;
    bool italic = false;
    std::optional<float> size;
    std::optional<Color> color;
};

// A text without its tags. Every line break is one '\n'.
struct RichText {
    std::u32string characters;
    std::vector<Markup> markup;  // One for each character.
};

// Whatever only looks like a tag stays in the text. A tag that is never closed lasts to the end.
RichText ParseRichText(std::string_view text);
RichText ParsePlainText(std::string_view text);

}  // namespace engine
