/*
 * Turns the marked elements of an SVG sheet into sprites. ReadSheet takes each child of the root
 * that has a data-sprite, Repeat writes it out once for each combination of its data-each, and
 * MakeSprite wraps each result in a document of its own and derives the cache key from that. The
 * first fault ends the reading of the sheet with a ContentError, and none of its sprites are
 * returned.
 */
#include "sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "cache.h"
#include "definitions.h"
#include "text_utils.h"

namespace bake {
namespace {

// The largest texture that every graphics card of ours takes.
constexpr int MaxSpritePixels = 4096;

// Commas and spaces both separate the numbers. The words are views into the replaced text, so it
// needs a variable that outlives them. A missing attribute reads as empty and is refused like any
// other wrong count.
std::array<double, 4> FourNumbers(pugi::xml_node node, const char* attribute) {
    const std::string numbers = ReplaceAll(node.attribute(attribute).value(), ",", " ");
    const auto words = Words(numbers);
    if (words.size() != 4) throw std::runtime_error(fmt::format("{} needs four numbers", attribute));
    return {ParseNumber(words[0]), ParseNumber(words[1]), ParseNumber(words[2]), ParseNumber(words[3])};
}

/// The element's XML, once for each combination of its data-each.
std::vector<std::string> Repeat(pugi::xml_node node) {
    // The list itself is left out, so that adding a colourway does not redraw the others.
    const std::string each = node.attribute("data-each").value();
    // Changes the parsed sheet itself, so the list must be read first.
    node.remove_attribute("data-each");
    std::vector<std::string> drawings{ToXml(node)};
    // Each axis multiplies the drawings made so far: "a b: 1,2 3,4; c: x y" gives four, and the
    // first choice puts 1 for {a} and 2 for {b}.
    for (const std::string_view axis : Split(each, ';')) {
        // A semicolon at the end leaves an empty axis, which is skipped.
        if (Trim(axis).empty()) continue;
        const size_t colon = axis.find(':');
        if (colon == std::string::npos) throw std::runtime_error("data-each needs \"name: value value\"");
        const auto names = Words(axis.substr(0, colon));
        std::vector<std::string> repeated;
        for (const std::string_view choice : Words(axis.substr(colon + 1))) {
            const auto values = Split(choice, ',');
            if (values.size() != names.size()) {
                throw std::runtime_error(fmt::format("\"{}\" in data-each needs {} values", choice, names.size()));
            }
            // Taken by value, because the next choice needs the drawing with its placeholders
            // still in it.
            for (std::string drawing : drawings) {
                for (size_t i = 0; i < names.size(); ++i)
                    drawing = ReplaceAll(drawing, fmt::format("{{{}}}", names[i]), values[i]);
                repeated.push_back(std::move(drawing));
            }
        }
        drawings = std::move(repeated);
    }
    return drawings;
}

// Rounds up so that no part of the box is lost, but forgives the tiny errors of floating point:
// 100 units at scale 1.1 come to slightly more than 110, and would otherwise take 111 pixels. The
// range is checked before the cast, as a double too large for an int must not be converted.
int ToPixels(double units, double scale) {
    const double pixels = std::ceil(units * scale - 1e-6);
    if (pixels < 1 || pixels > MaxSpritePixels) {
        throw std::runtime_error(fmt::format("a side of a sprite must be 1 to {} pixels", MaxSpritePixels));
    }
    return static_cast<int>(pixels);
}

/// Ends at its first '>', which Reframed relies on.
std::string Head(const Box& view, int pixelWidth, int pixelHeight) {
    // Rounding can give the pixels a slightly different shape from the box. With "none" the
    // drawing is stretched to fill them, where the default would leave a margin, and the units per
    // pixel in the atlas index would not hold.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
                       R"( viewBox="{} {} {} {}" width="{}" height="{}" preserveAspectRatio="none">)",
                       view.x, view.y, view.width, view.height, pixelWidth, pixelHeight);
}

Sprite MakeSprite(const std::string& drawing, const SvgFile& sheet, const Definitions& definitions) {
    pugi::xml_document parsed;
    // Parsed again from the text, because only there are the placeholders filled in.
    parsed.load_string(drawing.c_str());
    const pugi::xml_node node = parsed.document_element();
    const auto setting = [&](const char* name, const std::string& fallback) -> std::string {
        // The element's own attribute wins, then that of the sheet's root, then the fallback.
        return node.attribute(name).as_string(sheet.Root().attribute(name).as_string(fallback.c_str()));
    };

    Sprite sprite;
    sprite.name = node.attribute("data-sprite").value();
    // A brace left in the name, as in "gem_{color}", means that data-each did not fill that
    // placeholder.
    if (sprite.name.empty() || sprite.name.find_first_of("{}") != std::string::npos) {
        throw std::runtime_error("\"" + sprite.name + "\" is not a finished sprite name");
    }
    sprite.atlas = setting("data-atlas", sheet.Path().stem());
    const auto [x, y, width, height] = FourNumbers(node, "data-box");
    sprite.box = {x, y, width, height};
    // Asks whether the attribute exists, not whether it has text, so an empty data-slice is
    // refused by FourNumbers.
    sprite.isSliced = !node.attribute("data-slice").empty();
    if (sprite.isSliced) sprite.slice = FourNumbers(node, "data-slice");
    const double scale = ParseNumber(setting("data-scale", "1"));
    sprite.pixelWidth = ToPixels(width, scale);
    sprite.pixelHeight = ToPixels(height, scale);
    sprite.document =
        Head(sprite.box, sprite.pixelWidth, sprite.pixelHeight) + definitions.NeededBy(drawing) + drawing + "</svg>";
    // The document holds the box and the size in pixels, so a new scale gives a new key. The place
    // is not in it, so moving an element down the sheet redraws nothing.
    sprite.key = Digest(sprite.document) + ".sprite";
    return sprite;
}

}  // namespace

std::vector<Sprite> ReadSheet(const fs::path& file) {
    const SvgFile sheet(file);
    const Definitions definitions(sheet);
    std::vector<Sprite> sprites;
    for (const pugi::xml_node node : sheet.Root().children()) {
        if (!node.attribute("data-sprite")) continue;
        // All the repeats of an element share its place.
        const Place place = sheet.PlaceOf(node);
        try {
            for (const std::string& drawing : Repeat(node)) {
                sprites.push_back(MakeSprite(drawing, sheet, definitions));
                sprites.back().place = place;
            }
        } catch (const std::runtime_error& error) {
            throw ContentError(place, error.what());
        }
    }
    return sprites;
}

// Swaps only the opening svg tag, up to the first '>', and keeps the definitions, the drawing and
// the closing tag.
std::string Reframed(const Sprite& sprite, const Box& view, int pixelWidth, int pixelHeight) {
    return Head(view, pixelWidth, pixelHeight) + sprite.document.substr(sprite.document.find('>') + 1);
}

}  // namespace bake
