/*
 * Turns a compiled list of nodes into live objects. Build serves both fresh instances and clones:
 * it makes the objects of one subtree, then applies the field setters, and finally lets the caller
 * adjust the root before activity is refreshed. The objects of one build share a TemplateInstance,
 * whose list, indexed by node, is how setters find the objects they refer to.
 */
#include "engine/assets/template.h"

#include "engine/assets/assets.h"
#include "engine/assets/template_compiler.h"

namespace engine {

Template::Template(std::string templatePath, const Element& root) : path(std::move(templatePath)) {
    TemplateCompiler(*this).Run(root);
}

// Defined here because the header only declares TemplateNode, and destroying the vector of nodes
// needs the full type.
Template::~Template() = default;

Object* Template::Instantiate(Object* parent, const std::function<void(Object*)>& prepare) const {
    return Build(0, std::vector<Ref<Object>>(nodes.size()), parent, prepare);
}

// Makes the subtree of node `first`. `objects` holds what the nodes outside it stand for.
Object* Template::Build(std::size_t first, std::vector<Ref<Object>> objects, Object* parent,
                        const std::function<void(Object*)>& prepare) const {
    const auto instance = std::make_shared<TemplateInstance>(TemplateInstance{this, std::move(objects)});
    // A subtree is one unbroken run of nodes with parents ahead of their children, so the parent's
    // slot is already filled when a child is linked.
    const std::size_t end = nodes[first].end;

    for (std::size_t i = first; i < end; ++i) {
        const TemplateNode& node = nodes[i];
        auto* object = new Object(node.name);
        instance->objects[i] = object;
        object->instance = instance;
        object->nodeIndex = static_cast<int>(i);
        object->anchoredPosition = node.position;
        object->anchors = node.anchors;
        object->pivot = node.pivot;
        object->sizeDelta = node.sizeDelta;
        object->scale = node.scale;
        object->angle = node.angle;
        object->activeSelf = node.active;
        object->Link(i == first ? parent : instance->objects[node.parent].Get());
        // Comes after linking, since the span depends on the parent. A sizeDelta of -20 across a
        // span of 100 gives a size of 80.
        object->size = node.sizeDelta + object->AnchorSpan();
        for (const TemplateNode::Part& part : node.parts) object->Attach(part.type->create())->SetEnabled(part.enabled);
    }
    // A second pass, because a setter may refer to an object further down that did not exist
    // during the first. It relies on components lying in the same order as the node's parts.
    for (std::size_t i = first; i < end; ++i) {
        for (std::size_t part = 0; part < nodes[i].parts.size(); ++part) {
            // Casting to void* gives the address of the complete object whatever its class, which
            // is the form setters and handlers take.
            void* const component = dynamic_cast<void*>(instance->objects[i]->components[part].get());
            for (const Setter& set : nodes[i].parts[part].setters) set(component, instance->objects);
        }
    }

    Object* const root = instance->objects[first];
    if (prepare) prepare(root);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    root->RefreshActive();
    return root;
}

const std::vector<std::unique_ptr<Component>>& Template::RootPrototypes() const {
    if (!prototypes.empty()) return prototypes;
    // The slots are empty, so setters that refer to objects find none here.
    const std::vector<Ref<Object>> noObjects(nodes.size());
    for (const TemplateNode::Part& part : nodes[0].parts) {
        void* const component = dynamic_cast<void*>(prototypes.emplace_back(part.type->create()).get());
        for (const Setter& set : part.setters) set(component, noObjects);
    }
    return prototypes;
}

Object* Template::CloneOf(const Object* original, Object* parent) {
    if (!original || !original->instance) throw std::logic_error("Only an object from a template can be cloned");
    const TemplateInstance& instance = *original->instance;
    // The copied list still holds the original's objects. Build overwrites the slots of the cloned
    // subtree before setters run, so references inside it lead to the copy and others stay as they
    // were.
    return instance.source->Build(original->nodeIndex, instance.objects, parent, [original](Object* copy) {
        copy->anchoredPosition = original->anchoredPosition;
        copy->scale = original->scale;
        copy->angle = original->angle;
        copy->activeSelf = original->activeSelf;
        copy->SetSizeDelta(original->sizeDelta);
    });
}

Object* Clone(const Object* original, Object* parent) {
    return Template::CloneOf(original, parent);
}

Object* Instantiate(std::string_view templatePath, Object* parent) {
    const Template* found = Assets::FindTemplate(templatePath);
    if (!found) throw ContentError(fmt::format("There is no template \"{}\"", templatePath));
    return found->Instantiate(parent);
}

std::string_view Object::TemplatePath() const {
    // Only the object made from the template's root node has a path; objects below it give an
    // empty view.
    return instance && nodeIndex == 0 ? std::string_view(instance->source->Path()) : std::string_view();
}

}  // namespace engine
