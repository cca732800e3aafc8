// A tree of objects described in XML (docs/templates.md), checked and parsed once and then made as often as needed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/value.h"
#include "engine/scene/object.h"

namespace engine {

struct Element;
struct TemplateNode;

class Template {
public:
    struct NamedAsset {
        AssetKind kind;
        std::string name, where;
    };

    // Throws ContentError, with file and line.
    Template(std::string path, const Element& root);
    ~Template();

    const std::string& Path() const { return path; }
    const std::vector<NamedAsset>& NamedAssets() const { return namedAssets; }

    // The object keeps the template's local placement. Its components are created before this returns; `prepare` runs
    // just ahead of that.
    Object* Instantiate(Object* parent = nullptr, const std::function<void(Object*)>& prepare = {}) const;

    // A component of the root, with its plain fields set, without making an object.
    template <class T>
    const T* Peek() const {
        for (const auto& component : RootPrototypes()) {
            if (const T* match = dynamic_cast<const T*>(component.get())) return match;
        }
        return nullptr;
    }

private:
    friend class TemplateCompiler;
    friend Object* Clone(const Object* original, Object* parent);

    const std::vector<std::unique_ptr<Component>>& RootPrototypes() const;
    Object* Build(std::size_t first, std::vector<Ref<Object>> objects, Object* parent,
                  const std::function<void(Object*)>& prepare) const;
    static Object* CloneOf(const Object* original, Object* parent);

    std::string path;
    std::vector<TemplateNode> nodes;
    std::vector<NamedAsset> namedAssets;
    mutable std::vector<std::unique_ptr<Component>> prototypes;
};

struct TemplateInstance {
    const Template* source;
    std::vector<Ref<Object>> objects;
};

// Throws ContentError when there is no such template.
Object* Instantiate(std::string_view templatePath, Object* parent = nullptr);

// Makes a template's object again, as the template describes it, with the original's present placement and active
// flag. References into the copy point at the copy; the others point where the original's do.
Object* Clone(const Object* original, Object* parent);

template <std::derived_from<Component> T>
T* Clone(const T* original, Object* parent) {
    return Clone(original->GetObject(), parent)->template Get<T>();
}
template <class T>
T* Clone(const Ref<T>& original, Object* parent) {
    return Clone(&*original, parent);
}

}  // namespace engine
