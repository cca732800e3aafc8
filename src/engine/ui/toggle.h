// A button that is either on or off.
#pragma once

#include "engine/ui/button.h"

namespace engine {

class Toggle : public Button {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    // Raises `onValueChanged` when it changes anything.
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;

    Event<bool> onValueChanged;
    // Shown while it is on.
    Ref<Object> check;
    // One of a set with its exclusive siblings: switching it on switches them off, and a click never switches it off.
    bool exclusive = false;

protected:
    void OnCreate() override;

private:
    void SetOnWithoutNotify(bool on);

    bool isOn = false;
};

}  // namespace engine
