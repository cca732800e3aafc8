// All of a sheet that is not a sprite, with its includes brought in: styles, paints and shared shapes.
#pragma once

#include <map>
#include <set>

#include "svg_file.h"

namespace bake {

class Definitions {
public:
    explicit Definitions(const SvgFile& sheet);

    /// The styles, and the definitions that they or the drawing lead to, in their written order.
    std::string NeededBy(std::string_view drawing) const;

private:
    struct Entry {
        std::string xml;
        std::vector<std::string> references;
    };

    void Collect(const SvgFile& file, pugi::xml_node parent, bool isDrawn);
    void Include(const SvgFile& file, pugi::xml_node include);
    void Add(pugi::xml_node node, bool isDrawn);
    void Need(const std::vector<std::string>& ids, std::set<size_t>& needed) const;

    std::vector<Entry> entries;
    std::multimap<std::string, size_t> entryOfId;
    std::set<size_t> alwaysNeeded;
    std::set<fs::path> included;
};

}  // namespace bake
