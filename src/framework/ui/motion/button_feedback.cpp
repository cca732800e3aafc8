/*
 * Registers by name the settings of the scaling button and of the button that shows or hides an
 * object, whose click it also carries out.
 */
#include "framework/ui/motion/button_feedback.h"

#include "engine/assets/type.h"

namespace framework {

void UIButtonScale::Describe(Type<UIButtonScale>& type) {
    ButtonFeedback::Describe(type);
    // True takes 1 as the resting scale, whatever scale the target starts with.
    type.Field("originOne", &UIButtonScale::originOne);
}

void UIButtonActivate::Describe(Type<UIButtonActivate>& type) {
    type.Field("target", &UIButtonActivate::target);
    type.Field("state", &UIButtonActivate::state);
}

void UIButtonActivate::OnPointerClick(const PointerEvent&) {
    if (target) target->SetActive(state);
}

}  // namespace framework
