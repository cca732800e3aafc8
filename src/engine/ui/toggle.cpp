#include "engine/ui/toggle.h"

#include "engine/assets/type.h"

namespace engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Button>();
    type.Field("isOn", &Toggle::isOn);
    type.Field("check", &Toggle::check);
    type.Field("exclusive", &Toggle::exclusive);
    type.Field("changed", &Toggle::onValueChanged);
}

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    SetOnWithoutNotify(on);
    if (const Object* parent = GetObject()->Parent(); parent && on && exclusive) {
        for (const Object* sibling : std::vector(parent->Children())) {
            Toggle* other = sibling->Get<Toggle>();
            if (other && other != this && other->exclusive) other->SetOn(false);
        }
    }
    onValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    isOn = on;
    if (check) check->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (!interactable) return;
    SetOn(exclusive || !isOn);
    Button::OnPointerClick(event);
}

void Toggle::OnCreate() {
    Button::OnCreate();
    SetOnWithoutNotify(isOn);
}

}  // namespace engine
