// A parsed SVG file that can tell the line of each of its elements.
#pragma once

#include <pugixml.hpp>

#include "problems.h"

namespace bake {

class SvgFile {
public:
    /// Throws for bad XML, and for what the rasteriser would drop without a word.
    explicit SvgFile(fs::path file);

    const fs::path& Path() const { return path; }
    pugi::xml_node Root() const { return document.document_element(); }
    Place PlaceOf(pugi::xml_node node) const { return PlaceAt(node.offset_debug()); }

private:
    Place PlaceAt(std::ptrdiff_t offset) const;
    void RefuseUnsupported(pugi::xml_node node) const;

    fs::path path;
    std::string text;
    pugi::xml_document document;
};

std::string ToXml(pugi::xml_node node);

}  // namespace bake
