/*
 * Passes a pointer click on to the listeners of onClick while the button is interactable, and
 * drops it otherwise.
 */
#include "engine/ui/button.h"

#include "engine/assets/type.h"
#include "engine/ui/graphic.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
    type.Field("click", &Button::onClick);
    type.Field("interactable", &Button::interactable);
}

void Button::OnCreate() {
    // HitArea sets `hit` in its constructor, so even a button without a picture can be pressed.
    if (std::ranges::none_of(GetObject()->GetAll<Drawable>(), &Drawable::hit)) GetObject()->GetOrAdd<HitArea>();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick();
}

}  // namespace engine
