/*
 * Turns a click into the end of one configured guide step and, if nextStep is set, into the
 * display of the step after it.
 */
#include "story/guide/hide_guide_by_click.h"

#include "engine/assets/type.h"

namespace story {

void HideGuideByClick::Describe(engine::Type<HideGuideByClick>& type) {
    type.Field("type", &HideGuideByClick::guide);
    type.Field("step", &HideGuideByClick::step);
    type.Field("nextStep", &HideGuideByClick::nextStep);
    type.Field("nextWait", &HideGuideByClick::nextWait);
    type.Handler("OnClick", &HideGuideByClick::OnClick);
}

void HideGuideByClick::OnClick() {
    // A click for a step that is no longer current shows nothing, because HideGuide then returns
    // false.
    if (Guides::HideGuide(guide, step) && nextStep) Guides::CheckGuide(guide, step + 1, nextWait);
}

}  // namespace story
