/*
 * Compiles an expanded element tree into a template's flat node list and the setters that fill
 * component fields. The first pass lays out nodes and component types; the second turns attributes
 * into setters, resolving object references and handlers to node indexes that hold for any
 * instance. While an attribute is compiled, the current node and its place in the source are kept
 * as state, for lookups and for noting asset names. Errors carry the file and line of the
 * attribute or element at fault.
 */
#include "engine/assets/template_compiler.h"

namespace engine {
namespace {

// Lets NoteAssetName reach the running compiler without being passed it. With none alive, the
// names are ignored.
TemplateCompiler* activeCompiler = nullptr;

struct NamedAnchors {
    std::string_view name;
    Rect anchors;
};

// Each rectangle holds the lower and upper corner as fractions of the parent, with y up. Equal
// corners pin to a point, while differing ones stretch along that axis.
constexpr NamedAnchors AnchorNames[] = {
    {"center", {{.5f, .5f}, {.5f, .5f}}}, {"top", {{.5f, 1}, {.5f, 1}}},     {"bottom", {{.5f, 0}, {.5f, 0}}},
    {"left", {{0, .5f}, {0, .5f}}},       {"right", {{1, .5f}, {1, .5f}}},   {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},      {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom-right", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},           {"fill-x", {{0, .5f}, {1, .5f}}},  {"fill-y", {{.5f, 0}, {.5f, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},       {"fill-bottom", {{0, 0}, {1, 0}}}, {"fill-left", {{0, 0}, {0, 1}}},
    {"fill-right", {{1, 0}, {1, 1}}},
};

Rect ParseAnchors(std::string_view text) {
    for (const auto& [name, anchors] : AnchorNames) {
        if (name == text) return anchors;
    }
    const auto n = ParseValue<std::vector<float>>(text);
    if (n.size() != 2 && n.size() != 4) ThrowBadValue(text, "an anchor");
    // Two numbers serve as both corners, since the index of the second corner is then 0 as well.
    // Four numbers, such as 0, 0, 1 and 0.5, give the corners (0, 0) and (1, 0.5).
    return {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
}

// Adds the file and line to whatever goes wrong with an attribute.
template <class Function>
void Blaming(const Element::Attribute& attribute, Function function) {
    try {
        function();
    } catch (const ContentError& error) {
        FailAt(attribute.where, fmt::format("{}: {}", attribute.name, error.what()));
    }
}

void ReadPlacement(TemplateNode& node, const Element& object) {
    // Held back until the loop ends, because its effect depends on the anchor, size and pivot,
    // which may be written after it.
    std::optional<Insets> margin;
    for (const Element::Attribute& attribute : object.attributes) {
        const std::string_view name = attribute.name, text = attribute.value;
        if (text.empty()) continue;
        Blaming(attribute, [&] {
            if (name == "name")
                node.name = text;
            else if (name == "at")
                node.position = ParseValue<Vec2>(text);
            else if (name == "size")
                node.sizeDelta = ParseValue<Vec2>(text);
            else if (name == "anchor")
                node.anchors = ParseAnchors(text);
            else if (name == "pivot")
                node.pivot = ParseAnchors(text).min;
            else if (name == "margin")
                margin = ParseValue<Insets>(text);
            else if (name == "scale")
                node.scale = ParseValue<Vec2>(text);
            else if (name == "angle")
                node.angle = ParseValue<float>(text);
            else if (name == "active")
                node.active = ParseValue<bool>(text);
            else
                throw ContentError("an Object has no such attribute");
        });
    }
    if (!margin) return;
    if (object.Get("anchor").empty()) {
        node.anchors = ParseAnchors("fill");
        node.sizeDelta = {};  // The size of a template that it uses must not be added to the parent's.
    }
    // The size shrinks by both margins and the pivot moves to match. With left 10, right 20 and
    // pivot 0.5 in a filled parent 100 wide, the width changes by -30 and x by 10 - 15 = -5, so
    // the object spans 10 to 80.
    node.sizeDelta -= margin->Total();
    node.position += Vec2(margin->left, margin->bottom) - margin->Total() * node.pivot;
}

std::any ParseArgument(std::string_view text) {
    // Whole numbers are tried first, as "2" would also parse as a float. The std::any keeps the
    // exact type: "2" is an int, "2.5" a float, "true" a bool, and other text a string.
    if (const auto whole = ParseNumber<int>(text)) return *whole;
    if (const auto fraction = ParseNumber<float>(text)) return *fraction;
    if (text == "true" || text == "false") return text == "true";
    return std::string(text);
}

}  // namespace

void NoteAssetName(AssetKind kind, std::string_view name) {
    if (activeCompiler) activeCompiler->NoteAsset(kind, name);
}

TemplateCompiler::TemplateCompiler(Template& result)
    : target(result), nodes(result.nodes), outer(std::exchange(activeCompiler, this)) {}

TemplateCompiler::~TemplateCompiler() {
    // Puts back the compiler that was active before, so compilers may nest as long as they end in
    // reverse order.
    activeCompiler = outer;
}

void TemplateCompiler::NoteAsset(AssetKind kind, std::string_view name) {
    // The place is that of the attribute being compiled, which Compile records just before it
    // parses the value.
    target.namedAssets.push_back({kind, std::string(name), where});
}

// Fields come second, since they may name objects further down.
void TemplateCompiler::Run(const Element& root) {
    AddNode(root, 0);
    // The index is a member because FindObject and FindHandler start their search from it.
    for (current = 0; current < nodes.size(); ++current) {
        // AddNode made one part for each child that is not an Object, in the same order, so this
        // iterator keeps step with the loop below.
        auto part = nodes[current].parts.begin();
        for (const Element& child : elements[current]->children) {
            if (child.tag == "Object") continue;
            // A copy, as "enabled" belongs to the part and Compile would reject it as an unknown
            // field.
            Element fields = child;
            fields.Remove("enabled");
            part->setters = Compile(fields, part->type->info());
            // Only the exact text "false" turns a component off; when absent it stays on.
            part->enabled = child.Get("enabled") != "false";
            ++part;
        }
    }
}

void TemplateCompiler::AddNode(const Element& object, std::size_t parent) {
    // Nodes are numbered parents first, and each one's end is the index just past its subtree. A
    // root holding A and C, with B inside A, gives root 0, A 1, B 2 and C 3, with ends 4, 3, 3 and
    // 4. The root is its own parent.
    const std::size_t index = nodes.size();
    nodes.emplace_back().parent = parent;
    elements.push_back(&object);
    // Nodes are reached by index throughout, since the recursive calls grow the vector and can
    // move its contents.
    ReadPlacement(nodes[index], object);
    for (const Element& child : object.children) {
        if (child.tag == "Object") {
            AddNode(child, index);
        } else if (const ComponentType* type = Types::Find(child.tag)) {
            nodes[index].parts.push_back({type});
        } else {
            FailAt(child.where, fmt::format("there is no component {}", child.tag));
        }
    }
    nodes[index].end = nodes.size();
}

std::vector<Setter> TemplateCompiler::Compile(const Element& element, const TypeInfo& type) {
    std::vector<Setter> setters;
    for (const Element::Attribute& attribute : element.attributes) {
        const FieldInfo* field = type.FindField(attribute.name);
        if (!field) FailAt(attribute.where, fmt::format("{} has no field {}", element.tag, attribute.name));
        // An empty value keeps the default, which is what makes a parameter optional.
        if (attribute.value.empty()) continue;
        where = attribute.where;
        Blaming(attribute, [&] { setters.push_back(field->compile(attribute.value, *this)); });
    }
    for (const Element& child : element.children) {
        const auto list = std::ranges::find(type.childLists, child.tag, &ChildListInfo::element);
        if (list == type.childLists.end())
            FailAt(child.where, fmt::format("{} cannot hold {}", element.tag, child.tag));
        // A child element becomes one setter that appends a record to its owner's list and then
        // fills that record with setters of its own, to any depth. The append function is captured
        // by reference, so the type information must outlive the template.
        setters.emplace_back(
            [&append = list->append, fields = Compile(child, list->type())](void* owner, InstanceObjects objects) {
                void* const record = append(owner);
                for (const Setter& set : fields) set(record, objects);
            });
    }
    return setters;
}

// The shallowest, and of those the first.
std::optional<std::size_t> TemplateCompiler::FindBelow(std::size_t top, std::string_view name) const {
    std::vector<std::size_t> queue{top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        // Jumping to a child's end skips its subtree and lands on the next sibling. Queueing the
        // children makes the search go level by level, and the queue is read by index because it
        // grows meanwhile.
        for (std::size_t child = queue[i] + 1; child < nodes[queue[i]].end; child = nodes[child].end) {
            if (nodes[child].name == name) return child;
            queue.push_back(child);
        }
    }
    return std::nullopt;
}

// Looks below the object first and then ever further out, so that a piece of the kit finds its own children.
std::size_t TemplateCompiler::FindObject(std::string_view reference, Test test) {
    if (!reference.starts_with('#')) ThrowBadValue(reference, "a reference such as #Name");
    const auto names = Split(reference.substr(1), '/');

    std::optional<std::size_t> found;
    // An empty first name stands for the current object, so "#/Icon" looks only below it.
    if (names[0].empty()) found = current;
    // Each step outward searches below the scope and then tries the scope itself. The root has to
    // end the loop, since its parent index leads back to it.
    for (std::size_t scope = current; !found; scope = nodes[scope].parent) {
        found = FindBelow(scope, names[0]);
        if (!found && nodes[scope].name == names[0]) found = scope;
        if (scope == 0) break;
    }
    // Further names may lie at any depth below the previous match. The first match is final: if
    // "Icon" is not under the "Row" that was found, "#Row/Icon" fails without trying another
    // "Row".
    for (std::size_t i = 1; found && i < names.size(); ++i) found = FindBelow(*found, names[i]);
    if (!found) throw ContentError(fmt::format("there is no object {}", reference));

    // No objects exist yet while compiling, so the test gets a newly created component of each
    // type.
    const auto passes = [&](const TemplateNode::Part& part) { return test(*part.type->create()); };
    if (test && std::ranges::none_of(nodes[*found].parts, passes)) {
        throw ContentError(fmt::format("{} does not have the component that is wanted here", reference));
    }
    return *found;
}

Linker::CallMaker TemplateCompiler::FindHandler(std::string_view binding) {
    std::string_view name = binding.substr(0, binding.find('('));
    std::vector<std::any> bound;
    if (name.size() < binding.size()) {
        if (!binding.ends_with(')')) ThrowBadValue(binding, "a handler such as OnBuyClick(2)");
        // For "OnBuyClick(2)" the name is 10 of 13 characters, so this takes 13 - 10 - 2 = 1
        // character from position 11, the "2".
        const std::string_view list = binding.substr(name.size() + 1, binding.size() - name.size() - 2);
        for (const std::string_view argument : ListItems(list)) bound.push_back(ParseArgument(argument));
    }
    std::size_t node = current;
    // The arguments are already cut off, so the dot in a value such as 2.5 is not taken for the
    // one that follows an object reference.
    if (const std::size_t dot = name.find('.'); dot != name.npos) {
        node = FindObject(name.substr(0, dot), nullptr);
        name.remove_prefix(dot + 1);
    }

    // The nearest object with such a handler wins, and within one object the first component. The
    // climb to the parents also applies when the binding names an object to start from.
    for (;; node = nodes[node].parent) {
        for (std::size_t part = 0; part < nodes[node].parts.size(); ++part) {
            const HandlerInfo* handler = nodes[node].parts[part].type->info().FindHandler(name);
            if (!handler) continue;
            // Holds indexes instead of pointers, as the same setter runs for each instance. An
            // empty slot, as in the root prototypes, gives an empty pair.
            return [node, part, handler, bound](InstanceObjects objects) -> std::pair<Owner, Call> {
                if (node >= objects.size() || !objects[node]) return {};
                // The part index picks the right component only while components keep the order in
                // which Build attached them.
                Component* const component = objects[node]->GetAll<Component>()[part];
                return {component, [handler, bound, self = dynamic_cast<void*>(component)](Arguments args) {
                            // Arguments written in the template replace the caller's entirely; the
                            // two are not joined.
                            handler->call(self, bound.empty() ? args : bound);
                        }};
            };
        }
        if (node == 0) throw ContentError(fmt::format("no component here or above has the handler {}", name));
    }
}

}  // namespace engine
