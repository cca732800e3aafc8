// A bar that shows a value from 0 to 1, left to right, and lets the player drag it when it is interactable.
#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {

class Image;

class Slider : public Component, public DragHandler, public PointerHandler {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return value; }
    // Clamps it, and raises `onValueChanged` when that changes anything.
    void SetValue(float newValue);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    Event<float> onValueChanged;
    Ref<Image> fill;
    // Travels the width of its parent.
    Ref<Object> handle;
    bool interactable = false;

protected:
    void OnCreate() override;

private:
    void Show();

    float value = 0;
};

}  // namespace engine
