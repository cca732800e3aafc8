/*
 * Lays a shared cover over the screen and fades it out, so that the page beneath seems to fade in.
 * Pages start it from their show and resume hooks, and a new fade replaces one still running.
 */
#include "framework/ui/dialogs/black.h"

#include "engine/assets/type.h"
#include "engine/ui/canvas.h"

namespace framework {
namespace {

constexpr float PageFadeSeconds = 0.5f;

}  // namespace

void Black::Describe(Type<Black>& type) {
    type.Field("canvasGroup", &Black::canvasGroup);
}

void Black::OnCreate() {
    Singleton::OnCreate();
    GetObject()->SetActive(false);
}

void Black::FadeIn(float duration, Action onEnd) {
    const Ref<Black> black = Ins();
    // The old sequence goes first, or its end callback could hide the cover while the new fade
    // runs.
    black->sequence.Kill();
    black->GetObject()->SetActive(true);
    black->canvasGroup->alpha = 1;
    black->sequence =
        Sequence(black).Append(tween::Fade(black->canvasGroup, 0, duration)).AppendCallback([black, onEnd] {
            black->GetObject()->SetActive(false);
            if (onEnd) onEnd();
        });
}

void UIFadeIn::Describe(Type<UIFadeIn>& type) {
    type.Field("onlyOnResume", &UIFadeIn::onlyOnResume);
}

void UIFadeIn::OnUIShow(UIArgs) {
    if (!onlyOnResume) Black::FadeIn(PageFadeSeconds);
}

void UIFadeIn::OnUIResume(bool fromCover) {
    if (fromCover) Black::FadeIn(PageFadeSeconds);
}

}  // namespace framework
