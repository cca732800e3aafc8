/*
 * Keeps a value from 0 to 1 and shows it as the amount of a filled image and the place of a
 * handle. Drags and code both go through SetValue, which tells listeners only of real changes.
 */
#include "engine/ui/slider.h"

#include "engine/assets/type.h"
#include "engine/ui/image.h"

namespace engine {

void Slider::Describe(Type<Slider>& type) {
    type.Field("value", &Slider::value);
    type.Field("fill", &Slider::fill);
    type.Field("handle", &Slider::handle);
    type.Field("interactable", &Slider::interactable);
    type.Field("changed", &Slider::onValueChanged);
}

void Slider::SetValue(float newValue) {
    const float clamped = Clamp01(newValue);
    // Compared after clamping, so a drag that goes on beyond an end raises no more events.
    if (clamped == value) return;
    value = clamped;
    Show();
    onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable) return;
    const Object* track = handle ? handle->Parent() : GetObject();
    // On a track from -100 with a width of 200, a pointer at 50 gives 150 / 200, or 0.75.
    SetValue((track->ToLocal(event.world).x - track->LocalRect().min.x) / track->Size().x);
}

void Slider::OnCreate() {
    if (interactable) GetObject()->GetOrAdd<HitArea>();
    value = Clamp01(value);
    Show();
}

void Slider::Show() {
    if (fill) fill->SetFillAmount(value);
    // Only the horizontal anchors follow the value.
    if (handle) handle->SetAnchors({{value, handle->Anchors().min.y}, {value, handle->Anchors().max.y}});
}

}  // namespace engine
