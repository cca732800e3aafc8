/*
 * Parses XML text into a tree of plain elements that own their strings and carry the "file:line"
 * they came from. The parser's document lives only during the parse: its nodes are copied depth
 * first, while a single locator moves forward through the text to count lines. Syntax errors,
 * repeated attributes and too deep nesting all leave through FailAt as a ContentError.
 */
#include "engine/assets/element.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/assets/value.h"

namespace engine {
namespace {

// Turns offsets, asked for in rising order, into "file:line".
class Locator {
public:
    Locator(std::string_view text, std::string_view fileName) : xml(text), file(fileName) {}

    std::string At(std::ptrdiff_t offset) {
        for (; position < offset && position < std::ssize(xml); ++position) line += xml[position] == '\n';
        return fmt::format("{}:{}", file, line);
    }

private:
    std::string_view xml, file;
    std::ptrdiff_t position = 0;
    int line = 1;
};

Element Convert(pugi::xml_node node, Locator& locator, int depth) {
    // Taken before the children are converted, so the offsets reach the locator in rising order.
    Element element{node.name(), locator.At(node.offset_debug())};
    // The root counts as depth 1, so level 64 passes and level 65 throws before going further
    // down.
    if (depth > MaxElementDepth) {
        FailAt(element.where, fmt::format("elements are nested deeper than {} levels", MaxElementDepth));
    }
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (element.Find(attribute.name())) FailAt(element.where, fmt::format("{} is given twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value(), element.where});
    }
    for (const pugi::xml_node child : node.children()) {
        // Text and other nodes that are not elements are dropped.
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, locator, depth + 1));
    }
    return element;
}

}  // namespace

Element Element::Parse(std::string_view xml, std::string_view file) {
    Locator locator(xml, file);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) FailAt(locator.At(result.offset), result.description());
    return Convert(document.document_element(), locator, 1);
}

const Element::Attribute* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    // The pointer leads into the attribute vector, so adding or removing attributes can leave it
    // dangling.
    return found == attributes.end() ? nullptr : &*found;
}

std::string_view Element::Get(std::string_view name) const {
    const Attribute* attribute = Find(name);
    return attribute ? std::string_view(attribute->value) : std::string_view();
}

void Element::Set(Attribute attribute) {
    // The argument is a copy of its own, so its name stays valid while the old entry is erased. A
    // replaced attribute moves to the end of the list.
    Remove(attribute.name);
    attributes.push_back(std::move(attribute));
}

void Element::Remove(std::string_view name) {
    std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
}

void FailAt(std::string_view where, std::string_view problem) {
    throw ContentError(fmt::format("{}: {}", where, problem));
}

}  // namespace engine
