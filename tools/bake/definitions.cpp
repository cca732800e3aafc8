/*
 * Splits a sheet and its includes into numbered entries of XML, then picks those that a drawing
 * needs. The constructor collects the entries, maps each id to the entry that holds it, and
 * settles which entries go with every drawing. NeededBy starts from that set and follows the
 * drawing's references from entry to entry. Entry numbers rise in reading order, so an ordered set
 * of them also keeps the written order.
 */
#include "definitions.h"

namespace bake {
namespace {

/// Every word after a '#'. Colours come along too, which is harmless: nothing is defined under their names.
std::vector<std::string> FindReferences(std::string_view xml) {
    std::vector<std::string> ids;
    for (size_t at = xml.find('#'); at != std::string_view::npos; at = xml.find('#', at + 1)) {
        // With no closing character the length comes out huge, and substr cuts it at the end of
        // the text.
        ids.emplace_back(xml.substr(at + 1, xml.find_first_of("\"')&;{} \n<", at) - at - 1));
    }
    return ids;
}

void Visit(pugi::xml_node node, const std::function<void(pugi::xml_node)>& visit) {
    visit(node);
    for (const pugi::xml_node child : node.children()) Visit(child, visit);
}

}  // namespace

Definitions::Definitions(const SvgFile& sheet) : included{sheet.Path()} {
    Collect(sheet, sheet.Root(), true);
    // Loops over a copy because Need inserts into alwaysNeeded itself.
    for (const size_t entry : std::set(alwaysNeeded)) Need(entries[entry].references, alwaysNeeded);
}

std::string Definitions::NeededBy(std::string_view drawing) const {
    std::set<size_t> needed = alwaysNeeded;
    Need(FindReferences(drawing), needed);
    std::string xml;
    for (const size_t entry : needed) xml += entries[entry].xml;
    return xml;
}

void Definitions::Collect(const SvgFile& file, pugi::xml_node parent, bool isDrawn) {
    for (const pugi::xml_node node : parent.children()) {
        const std::string_view name = node.name();
        if (node.type() != pugi::node_element || node.attribute("data-sprite")) continue;
        if (name == "xi:include") {
            Include(file, node);
        } else if (name == "defs" && !node.first_attribute()) {
            // A plain defs is opened up, so that each child can be picked alone; one with
            // attributes stays whole.
            Collect(file, node, false);
        } else {
            Add(node, isDrawn);
        }
    }
}

void Definitions::Include(const SvgFile& file, pugi::xml_node include) {
    const std::string href = include.attribute("href").value();
    const fs::path path = (file.Path().parent_path() / href).lexically_normal();
    if (!fs::is_regular_file(path)) throw ContentError(file.PlaceOf(include), "no file \"" + href + "\" to include");
    // Noting the path before reading it ends includes that form a circle.
    if (!included.insert(path).second) return;
    const SvgFile library(path);
    Collect(library, library.Root(), false);
}

void Definitions::Add(pugi::xml_node node, bool isDrawn) {
    const size_t entry = entries.size();
    const std::string xml = ToXml(node);
    entries.push_back({isDrawn ? xml : "<defs>" + xml + "</defs>", FindReferences(xml)});
    if (isDrawn) alwaysNeeded.insert(entry);
    Visit(node, [&](pugi::xml_node inner) {
        // An id deep inside a group leads to the whole group.
        if (const pugi::xml_attribute id = inner.attribute("id")) entryOfId.emplace(id.value(), entry);
        if (std::string_view(inner.name()) == "style") alwaysNeeded.insert(entry);
    });
}

void Definitions::Need(const std::vector<std::string>& ids, std::set<size_t>& needed) const {
    for (const std::string& id : ids) {
        for (auto [found, end] = entryOfId.equal_range(id); found != end; ++found) {
            // Only a newly inserted entry is followed, which ends circular references.
            if (needed.insert(found->second).second) Need(entries[found->second].references, needed);
        }
    }
}

}  // namespace bake
