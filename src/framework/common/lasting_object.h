// Managers that are made at their first use and outlive scene loads.
#pragma once

#include "engine/scene/scene.h"
#include "framework/common/uses_engine.h"

namespace framework {

// The run's one T, on a root object of that name.
template <std::derived_from<Component> T>
T& Lasting(const char* objectName) {
    static Ref<T> instance;
    if (!instance) {
        Object* object = Object::Create(objectName);
        Scene::Get().KeepAcrossLoads(object);
        instance = object->Add<T>();
    }
    return *instance;
}

}  // namespace framework
