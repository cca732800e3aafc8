// The templates as they are written, and their expansion: `use`, parameters, `each`, `if`, slots and edits.
#pragma once

#include "engine/assets/element.h"
#include "engine/core/strings.h"

namespace engine {

class TemplateLibrary {
public:
    // `path` is the file's name under "templates/", without ".xml". Returns the templates that it defines.
    std::vector<std::string> AddFile(std::string_view path, std::string_view xml);

    bool Has(std::string_view path) const { return sources.contains(path); }
    // Those that need no parameter.
    std::vector<std::string> CompletePaths() const;
    // A plain tree of objects and components.
    Element Expand(std::string_view path) const;

private:
    using Parameters = StringMap<Element::Attribute>;

    void ExpandInto(std::vector<Element>& out, const Element& source, const Parameters& parameters, int depth,
                    bool isRoot) const;
    Element Use(Element site, int depth) const;

    StringMap<Element> sources;
};

}  // namespace engine
