/*
 * Stores parsed templates by path and flattens one on request, with its uses, parameters, repeats,
 * conditions, edits and slots worked out. Expand starts from a made-up Object that uses the path;
 * from there Use and ExpandInto call each other as they meet nested uses. What is written at a use
 * is expanded first, with the parameters of the template that wrote it, and only then does Use lay
 * it over the used template. Expansion works on copies and leaves the stored sources as they are,
 * so a path can be expanded repeatedly.
 */
#include "engine/assets/template_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/assets/value.h"

namespace engine {
namespace {

using Parameters = StringMap<Element::Attribute>;

// Expand starts at depth 0, so a use at depth 32 still passes and one at 33 fails.
constexpr int DeepestUse = 32;
// A use may give these without the template declaring a parameter for them; Use copies them onto
// the resulting object.
constexpr std::array<std::string_view, 9> ObjectAttributes{"name",   "at",    "size",  "anchor", "pivot",
                                                           "margin", "scale", "angle", "active"};

// Braces that name no parameter stay. A value that came from a parameter is blamed on the line that gave it.
void Substitute(Element::Attribute& attribute, const Parameters& parameters) {
    std::string& value = attribute.value;
    // The search resumes after the inserted text, so braces inside a parameter's value are not
    // substituted again. With n = 3, "Row{n}" becomes "Row3". After an unknown name it moves on by
    // one character only, so a known name nested in those braces is still found.
    for (std::size_t open = 0; (open = value.find('{', open)) != value.npos;) {
        const std::size_t close = value.find('}', open);
        if (close == value.npos) return;
        const auto found = parameters.find(std::string_view(value).substr(open + 1, close - open - 1));
        if (found == parameters.end()) {
            ++open;
            continue;
        }
        value.replace(open, close - open + 1, found->second.value);
        attribute.where = found->second.where;
        open += found->second.value.size();
    }
}

void SubstituteAll(Element& element, const Parameters& parameters) {
    for (Element::Attribute& attribute : element.attributes) Substitute(attribute, parameters);
    for (Element& child : element.children) SubstituteAll(child, parameters);
}

// "n: 1..3" counts; "c n: red,1 blue,2" sets two names at once.
std::vector<Parameters> Choices(std::string_view axis, const std::string& where) {
    const auto halves = Split(axis, ':');
    if (halves.size() != 2) FailAt(where, "each is written \"name: value value\"");
    const auto names = Words(halves[0]);

    std::vector<std::string> values;
    for (const std::string_view word : Words(halves[1])) {
        // "1..3" gives 1, 2 and 3, while "red,1" or a lone "5" is kept as written. A range that
        // runs downwards, such as "3..1", gives no values and so leads to no copies.
        const std::size_t dots = word.find("..");
        const auto first = ParseNumber<int>(word.substr(0, dots));
        const auto last = dots == word.npos ? std::nullopt : ParseNumber<int>(word.substr(dots + 2));
        if (!first || !last) values.emplace_back(word);
        for (int n = first.value_or(0); first && last && n <= *last; ++n) values.push_back(std::to_string(n));
    }

    std::vector<Parameters> choices;
    for (const std::string& value : values) {
        const auto parts = Split(value, ',');
        if (parts.size() != names.size())
            FailAt(where, fmt::format("\"{}\" does not give one value to each name", value));
        Parameters& choice = choices.emplace_back();
        for (std::size_t i = 0; i < names.size(); ++i)
            choice[std::string(names[i])] = {{}, std::string(parts[i]), where};
    }
    return choices;
}

// One copy of the element for every combination that its `each` names.
std::vector<Element> Repeat(Element element, const Parameters& parameters) {
    const Element::Attribute* written = element.Find("each");
    if (!written) {
        // Not a braced list, which would copy the whole tree.
        std::vector<Element> one;
        one.push_back(std::move(element));
        return one;
    }
    // Copied because Remove takes away the attribute behind `written`, and the axes below are
    // views into this string. Substituting first lets a parameter set the range, as in "n:
    // 1..{count}".
    Element::Attribute each = *written;
    Substitute(each, parameters);
    element.Remove("each");

    std::vector<Element> copies{element};
    // Each axis multiplies the copies made so far, the first varying slowest: "a: 1..2; b: x y"
    // gives 1x, 1y, 2x, 2y. Children are substituted too, so the `each` of a child can use a value
    // chosen here.
    for (const std::string_view axis : Split(each.value, ';')) {
        for (const Element& copy : std::exchange(copies, {})) {
            for (const Parameters& choice : Choices(axis, each.where)) SubstituteAll(copies.emplace_back(copy), choice);
        }
    }
    return copies;
}

bool IsSet(std::string_view value) {
    return !value.empty() && value != "false";
}

// Takes `if` and `unless` off the element.
bool PassesConditions(Element& element) {
    // A missing `if` passes but an empty one fails, hence the separate Find. An optional parameter
    // left empty can thus drop an element through if="{icon}".
    const bool passes = (!element.Find("if") || IsSet(element.Get("if"))) && !IsSet(element.Get("unless"));
    element.Remove("if");
    element.Remove("unless");
    return passes;
}

// The shallowest element at or below `root` that passes the test.
template <class Test>
Element* Nearest(Element& root, Test test) {
    // Breadth first, so among equally deep matches the one written first wins. The pointers lead
    // into the tree itself and last only until a list of children on their path changes.
    std::vector<Element*> queue{&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (test(*queue[i])) return queue[i];
        for (Element& child : queue[i]->children) queue.push_back(&child);
    }
    return nullptr;
}

bool IsSlot(const Element& element) {
    return element.tag == "Slot";
}

Element* SlotHolder(Element& root) {
    // Gives the slot's parent rather than the slot, because callers erase from and insert into the
    // parent's list.
    return Nearest(root, [](const Element& element) { return std::ranges::any_of(element.children, IsSlot); });
}

void RemoveSlot(Element& root) {
    if (Element* holder = SlotHolder(root)) std::erase_if(holder->children, IsSlot);
}

Element& EditTarget(Element& root, const Element& edit) {
    Element* target = &root;
    for (const std::string_view name : Split(edit.Get("name"), '/')) {
        // Each step searches below the last match and never returns it again, so "Panel/Title"
        // finds the nearest Panel and then the nearest Title inside it.
        target = Nearest(*target,
                         [&](const Element& e) { return &e != target && e.tag == "Object" && e.Get("name") == name; });
        if (!target) FailAt(edit.where, fmt::format("there is no object \"{}\" to edit", edit.Get("name")));
    }
    return *target;
}

// Lays the components and edits of a use or an edit over an object, and returns the new child objects.
std::vector<Element> Merge(Element& object, std::vector<Element> changes) {
    std::vector<Element> added;
    for (Element& change : changes) {
        // New objects are handed back, not inserted, because the caller decides where they go.
        // Edits in the same list therefore cannot reach them.
        if (change.tag == "Object" || IsSlot(change)) {
            added.push_back(std::move(change));
        } else if (change.tag == "Edit") {
            Element& target = EditTarget(object, change);
            // Here the name is the path to the target; left in place, it would rename the object
            // that is edited.
            change.Remove("name");
            for (Element::Attribute& attribute : change.attributes) target.Set(std::move(attribute));
            for (Element& child : Merge(target, std::move(change.children)))
                target.children.push_back(std::move(child));
        } else if (const auto same = std::ranges::find(object.children, change.tag, &Element::tag);
                   same != object.children.end()) {
            // A component that the object already has keeps its other attributes, takes the given
            // ones over its own, and gains the new children after its existing ones.
            for (Element::Attribute& attribute : change.attributes) same->Set(std::move(attribute));
            same->children.insert(same->children.end(), change.children.begin(), change.children.end());
        } else {
            object.children.push_back(std::move(change));
        }
    }
    return added;
}

bool IsRequiredParameter(const Element& element) {
    // An empty default still counts as a default, so the test is whether the attribute exists.
    return element.tag == "Param" && !element.Find("default");
}

}  // namespace

std::vector<std::string> TemplateLibrary::AddFile(std::string_view path, std::string_view xml) {
    Element root = Element::Parse(xml, fmt::format("data/templates/{}.xml", path));
    if (root.tag != "Templates") {
        sources[std::string(path)] = std::move(root);
        return {std::string(path)};
    }
    std::vector<std::string> paths;
    for (const Element& family : root.children) {
        for (Element& member : Repeat(family, {})) {
            const std::string& memberPath = paths.emplace_back(member.Get("path"));
            if (memberPath.empty()) FailAt(member.where, "a template in a list needs a path");
            member.Remove("path");
            // A path that was added before is replaced by the later template.
            sources[memberPath] = std::move(member);
        }
    }
    return paths;
}

std::vector<std::string> TemplateLibrary::CompletePaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, source] : sources) {
        if (std::ranges::none_of(source.children, IsRequiredParameter)) paths.push_back(path);
    }
    return paths;
}

Element TemplateLibrary::Expand(std::string_view path) const {
    const std::string& where = sources.find(path)->second.where;
    // The path must be in the library, as the lookup above is not checked.
    Element root = Use({"Object", where, {{"use", std::string(path), where}}}, 0);
    RemoveSlot(root);
    // A name that only came from a template this one is built on does not count. "ui/button" is
    // then named "button"; without a slash the whole path is the name.
    if (root.Get("name").empty() || !sources.find(path)->second.Find("name")) {
        root.Set({"name", std::string(path.substr(path.rfind('/') + 1)), where});
    }
    return root;
}

void TemplateLibrary::ExpandInto(std::vector<Element>& out, const Element& source, const Parameters& parameters,
                                 int depth, bool isRoot) const {
    if (source.tag == "Param") return;
    // Repeats come before conditions, so `if` can test the value of each copy. They also come
    // before the parameters below, so a name set by `each` hides a parameter of the same name.
    if (source.Find("each")) {
        for (const Element& copy : Repeat(source, parameters)) ExpandInto(out, copy, parameters, depth, isRoot);
        return;
    }
    Element element{source.tag, source.where, source.attributes};
    for (Element::Attribute& attribute : element.attributes) Substitute(attribute, parameters);
    // Children of a dropped element are not expanded, so a use inside it is not even looked up.
    if (!PassesConditions(element)) return;
    for (const Element& child : source.children) ExpandInto(element.children, child, parameters, depth, false);

    if (element.tag == "Object" && element.Find("use")) {
        // A template that is built on another offers that one's slot, unless it has its own.
        const bool keepsSlot = isRoot || SlotHolder(element);
        element = Use(std::move(element), depth + 1);
        // A slot left open in the used template would otherwise pass for a slot of the template
        // that is being expanded.
        if (!keepsSlot) RemoveSlot(element);
    }
    out.push_back(std::move(element));
}

// The site's own attributes and children are expanded already.
Element TemplateLibrary::Use(Element site, int depth) const {
    const std::string path(site.Get("use"));
    site.Remove("use");
    const auto found = sources.find(path);
    if (found == sources.end()) FailAt(site.where, fmt::format("there is no template \"{}\"", path));
    // This also ends cycles: if two templates use each other, the depth grows with every use until
    // it passes the limit.
    if (depth > DeepestUse) FailAt(site.where, fmt::format("\"{}\" uses itself", path));

    Parameters parameters;
    for (const Element& parameter : found->second.children) {
        if (parameter.tag != "Param") continue;
        const std::string name(parameter.Get("name"));
        const Element::Attribute* given = site.Find(name);
        if (!given && IsRequiredParameter(parameter)) FailAt(site.where, fmt::format("\"{}\" needs {}", path, name));
        Element::Attribute value = given ? *given : *parameter.Find("default");
        // Parameters are read in order, so a default can refer to those declared before it. A
        // given value was substituted where it was written.
        if (!given) Substitute(value, parameters);
        parameters[name] = std::move(value);
    }

    std::vector<Element> expanded;
    ExpandInto(expanded, found->second, parameters, depth, true);
    // An `if` that fails on the root gives none, and an `each` there can give several.
    if (expanded.size() != 1 || expanded[0].tag != "Object") FailAt(found->second.where, "a template is one Object");
    Element object = std::move(expanded[0]);

    for (Element::Attribute& attribute : site.attributes) {
        if (std::ranges::count(ObjectAttributes, attribute.name) > 0) {
            // An empty value keeps the template's own, so a wrapper can pass on an optional
            // attribute that it was not given.
            if (!attribute.value.empty()) object.Set(std::move(attribute));
        } else if (!parameters.contains(attribute.name)) {
            FailAt(site.where, fmt::format("\"{}\" has no parameter {}", path, attribute.name));
        }
    }

    // Must be asked before Merge, which moves the site's children away.
    const bool bringsSlot = SlotHolder(site) != nullptr;
    Element* const holderBefore = SlotHolder(object);
    // The slot is marked rather than pointed to, because Merge can move elements in memory and an
    // edit can add other slots.
    if (holderBefore) std::ranges::find_if(holderBefore->children, IsSlot)->Set({"inherited", "true"});
    const std::vector<Element> added = Merge(object, std::move(site.children));
    const auto isInherited = [](const Element& element) { return IsSlot(element) && element.Find("inherited"); };
    if (Element* holder =
            Nearest(object, [&](const Element& e) { return std::ranges::any_of(e.children, isInherited); })) {
        auto slot = std::ranges::find_if(holder->children, isInherited);
        slot->Remove("inherited");
        // Given A, the children Title, Slot, Footer become Title, A, Slot, Footer, so later
        // additions follow A. If the site brings its own slot, the old one goes and the additions
        // take its place.
        if (bringsSlot) slot = holder->children.erase(slot);
        holder->children.insert(slot, added.begin(), added.end());
    } else {
        object.children.insert(object.children.end(), added.begin(), added.end());
    }
    return object;
}

}  // namespace engine
