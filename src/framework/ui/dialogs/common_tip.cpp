/*
 * Plays a short notice that fades in as it rises, holds and fades out. The instance is spawned
 * when none exists and switched off rather than destroyed afterwards, so later calls reuse it.
 * Show and Hide both go through Reset, which ends the running sequence before a new state is set.
 */
#include "framework/ui/dialogs/common_tip.h"

#include "engine/assets/type.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "framework/ui/stack/ui_mod.h"

namespace framework {
namespace {

constexpr float FadeInSeconds = 0.2f;
constexpr float HoldSeconds = 1.2f;
constexpr float FadeOutSeconds = 0.6f;
constexpr float RiseSeconds = 0.4f;
constexpr float Rise = DesignPixelsPerUnit;

}  // namespace

void CommonTip::Describe(Type<CommonTip>& type) {
    type.Field("canvasGroup", &CommonTip::canvasGroup);
    type.Field("content", &CommonTip::content);
}

void CommonTip::Show(std::string text) {
    // Outside the pages, where a pop-up's Back cannot close it by mistake.
    if (!Ins()) ModTip::Ins()->Spawn("UI/CommonTip");
    Ins()->Play(std::move(text));
}

void CommonTip::Hide() {
    if (!Ins()) return;
    Ins()->Reset();
    Ins()->GetObject()->SetActive(false);
}

void CommonTip::Play(std::string text) {
    GetObject()->SetActive(true);
    content->SetText(std::move(text));
    Reset();
    // The appended steps add up to 0.2 + 1.2 + 0.6 = 2 seconds, after which the tip hides itself.
    // The move inserted at 0 runs beside them and ends at 0.4, early in the hold.
    sequence = Sequence(this)
                   .Append(tween::Fade(canvasGroup, 1, FadeInSeconds))
                   .AppendInterval(HoldSeconds)
                   .Append(tween::Fade(canvasGroup, 0, FadeOutSeconds))
                   .AppendCallback([this] { GetObject()->SetActive(false); })
                   .Insert(0, tween::AnchoredMove(GetObject(), {0, 0}, RiseSeconds));
}

void CommonTip::Reset() {
    sequence.Kill();
    canvasGroup->alpha = 0;
    GetObject()->SetAnchoredPosition({0, -Rise});
}

}  // namespace framework
