// Turns an expanded template into nodes whose values are parsed and whose names are resolved.
#pragma once

#include "engine/assets/element.h"
#include "engine/assets/template.h"
#include "engine/assets/type.h"

namespace engine {

// One object of a template. Nodes lie in document order, so a subtree is a range.
struct TemplateNode {
    struct Part {
        const ComponentType* type;
        std::vector<Setter> setters;
        bool enabled = true;
    };

    std::string name;
    std::size_t parent = 0, end = 0;
    Vec2 position{}, sizeDelta{}, pivot{0.5f, 0.5f}, scale{1, 1};
    Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    float angle = 0;
    bool active = true;
    std::vector<Part> parts;
};

class TemplateCompiler final : private Linker {
public:
    explicit TemplateCompiler(Template& result);
    ~TemplateCompiler() override;

    void Run(const Element& root);
    void NoteAsset(AssetKind kind, std::string_view name);

private:
    void AddNode(const Element& object, std::size_t parent);
    std::vector<Setter> Compile(const Element& element, const TypeInfo& type);
    std::optional<std::size_t> FindBelow(std::size_t top, std::string_view name) const;

    std::size_t FindObject(std::string_view reference, Test test) override;
    CallMaker FindHandler(std::string_view binding) override;

    Template& target;
    std::vector<TemplateNode>& nodes;
    std::vector<const Element*> elements;
    // What is being compiled.
    std::size_t current = 0;
    std::string where;
    TemplateCompiler* outer;
};

}  // namespace engine
