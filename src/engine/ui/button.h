// Raises `onClick` when the pointer is pressed and released on it.
#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {

class Button : public Component, public PointerHandler {
public:
    static void Describe(Type<Button>& type);

    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
    bool interactable = true;

protected:
    // Adds a HitArea unless something on the object takes the pointer already.
    void OnCreate() override;
};

}  // namespace engine
