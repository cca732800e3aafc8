// Components that decide whether a part of a screen is shown at all.
#pragma once

#include "engine/scene/object.h"
#include "framework/common/uses_engine.h"

namespace framework {

// Shown while the client configuration holds true under the key.
class CustomControlBtn : public Component {
public:
    static void Describe(Type<CustomControlBtn>& type);

private:
    void OnStart() override;
    void Show();

    std::string key = "key";
};

// Asks a handler on `invokeTarget` once, and shows (or, without `show`, hides) its targets when the answer is true.
// Without targets it acts on its own object.
class ShowByFunc : public Component {
public:
    static void Describe(Type<ShowByFunc>& type);

private:
    void OnCreate() override;
    std::optional<bool> Ask() const;

    Ref<Object> invokeTarget;
    std::string funcName;
    bool show = false;
    std::vector<Ref<Object>> targets;
};

}  // namespace framework
