/*
 * Decodes UTF-8 into code points and stores beside each one the markup in force there, so the two
 * lists stay equally long. Both entry points share one loop. At an opening bracket it offers the
 * tag to OpenTags: if accepted, the loop jumps past it, otherwise the bracket is kept like any
 * other character.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <array>

#include "engine/core/strings.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr int LargestSize = 500;

constexpr auto NamedColors = std::to_array<std::pair<std::string_view, std::uint32_t>>({
    {"white", 0xFFFFFF},
    {"black", 0x000000},
    {"grey", 0x808080},
    {"red", 0xFF0000},
    {"orange", 0xFFA500},
    {"yellow", 0xFFFF00},
    {"green", 0x008000},
    {"blue", 0x0000FF},
    {"purple", 0x800080},
});

// Expects lower case, which Apply sees to. A value that is no known name is tried as a hex colour.
std::optional<Color> TagColor(std::string_view value) {
    for (const auto& [name, hex] : NamedColors) {
        if (name == value) return Color::Rgb(hex);
    }
    return Color::FromHex(value);
}

// No number, zero and negative sizes give nothing, which makes Apply refuse the tag; 900 is cut to
// 500.
std::optional<float> TagSize(std::string_view value) {
    const int size = ParseNumber<int>(value).value_or(0);
    if (size <= 0) return std::nullopt;
    return static_cast<float>(std::min(size, LargestSize));
}

// The tags that are open at one point of a text.
class OpenTags {
public:
    // Takes what stands between the angle brackets; false when that is none of our tags.
    bool Apply(std::string tag) {
        // Changes ASCII letters only, whatever the locale, and leaves the bytes of other
        // characters alone.
        std::ranges::transform(tag, tag.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
        // Quoted values thus read like bare ones.
        std::erase(tag, '"');
        if (tag.starts_with('/')) return Close(tag.substr(1));

        const std::size_t equals = tag.find('=');
        const std::string name = tag.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : tag.substr(equals + 1);
        // Bold and italic compare the whole tag, so b=1 is not bold.
        const Markup markup{.bold = tag == "b",
                            .italic = tag == "i",
                            .size = name == "size" ? TagSize(value) : std::nullopt,
                            .color = name == "color" ? TagColor(value) : std::nullopt};
        // A material tag is accepted and so vanishes from the text, though it sets no markup. An
        // unknown name or an unusable value is refused.
        if (!markup.bold && !markup.italic && !markup.size && !markup.color && name != "material") return false;
        open.push_back({name, markup});
        return true;
    }

    Markup Combined() const {
        Markup all;
        for (const auto& [name, markup] : open) {
            all.bold |= markup.bold;
            all.italic |= markup.italic;
            // Later tags win: a size of 20 opened inside 40 gives 20, and closing it brings 40
            // back.
            if (markup.size) all.size = markup.size;
            if (markup.color) all.color = markup.color;
        }
        return all;
    }

private:
    struct Tag {
        std::string name;
        Markup markup;
    };

    bool Close(const std::string& name) {
        // Closes the innermost tag of that name, even if others were opened after it: closing b
        // leaves a later i in force.
        const auto last = std::find_if(open.rbegin(), open.rend(), [&](const Tag& tag) { return tag.name == name; });
        if (last == open.rend()) return false;
        // The base of a reverse iterator lies one past its element, so it is advanced first to
        // erase the right one.
        open.erase(std::next(last).base());
        return true;
    }

    std::vector<Tag> open;
};

RichText Parse(std::string_view text, bool readTags) {
    RichText result;
    OpenTags tags;
    for (std::size_t offset = 0; offset < text.size();) {
        char32_t character = utf8::Next(text, offset);
        if (character == U'<' && readTags) {
            // The offset is already past the opening bracket, so the tag is cut out without either
            // bracket.
            const std::size_t end = text.find('>', offset);
            if (end != std::string_view::npos && tags.Apply(std::string(text.substr(offset, end - offset)))) {
                offset = end + 1;
                continue;
            }
        }
        if (character == U'\r') {
            // A return before a line feed is dropped, as the line feed follows in the next round;
            // a lone one becomes a line feed.
            if (text.substr(offset).starts_with('\n')) continue;
            character = U'\n';
        }
        result.characters += character;
        result.markup.push_back(tags.Combined());
    }
    return result;
}

}  // namespace

RichText ParseRichText(std::string_view text) {
    return Parse(text, true);
}

RichText ParsePlainText(std::string_view text) {
    return Parse(text, false);
}

}  // namespace engine
