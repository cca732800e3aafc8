/*
 * Parses an SVG file and refuses var() and feDropShadow anywhere in it. The text is kept beside
 * the parsed document, because PlaceAt finds a line by counting the breaks before an offset.
 */
#include "svg_file.h"

#include <algorithm>
#include <cstring>
#include <sstream>

namespace bake {

// The path is declared before the text, so it is already set when the file is read from it. The
// parser works on a copy, which keeps the offsets true to the text.
SvgFile::SvgFile(fs::path file) : path(std::move(file)), text(ReadFile(path)) {
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw ContentError(PlaceAt(result.offset), result.description());
    RefuseUnsupported(Root());
}

Place SvgFile::PlaceAt(std::ptrdiff_t offset) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return {path, 1 + static_cast<int>(std::count(text.begin(), end, '\n'))};
}

void SvgFile::RefuseUnsupported(pugi::xml_node node) const {
    const auto refuseVariable = [&](const char* value) {
        const char* found = std::strstr(value, "var(");
        if (!found) return;
        Place place = PlaceOf(node);
        place.line += static_cast<int>(std::count(value, found, '\n'));
        throw ContentError(place, "var() is not drawn: use a class or currentColor");
    };
    if (std::string_view(node.name()) == "feDropShadow") {
        throw ContentError(PlaceOf(node), "feDropShadow is not drawn: use feGaussianBlur, feOffset and feMerge");
    }
    refuseVariable(node.value());
    for (const pugi::xml_attribute attribute : node.attributes()) refuseVariable(attribute.value());
    for (const pugi::xml_node child : node.children()) RefuseUnsupported(child);
}

std::string ToXml(pugi::xml_node node) {
    std::ostringstream stream;
    node.print(stream, "", pugi::format_raw);
    return stream.str();
}

}  // namespace bake
