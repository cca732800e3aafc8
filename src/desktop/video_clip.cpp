/*
 * Plays a timed clip and reports whether it ran to its end. Show passes its arguments to
 * OnUIShowArgs, which starts the countdown.
 */
#include "desktop/video_clip.h"

#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "framework/ui/stack/ui_mod.h"

namespace desktop {

using namespace framework;

void VideoClip::Describe(Type<VideoClip>& type) {
    type.Field("seconds", &VideoClip::seconds);
    type.Field("countText", &VideoClip::countText);
    type.Field("rewardHint", &VideoClip::rewardHint);
    type.Handler("OnUIShowArgs", &VideoClip::OnUIShowArgs);
    // Complete is not registered here, so a template button can leave the clip but not finish it
    // early.
    type.Handler("Abandon", &VideoClip::Abandon);
}

void VideoClip::Show(bool rewarded, SheetAnswer onAnswer) {
    ModTip::Ins()->Overlay({"Desktop/VideoClip"}, rewarded, std::move(onAnswer));
}

void VideoClip::OnUIShowArgs(bool rewarded, SheetAnswer onAnswer) {
    answer = std::move(onAnswer);
    rewardHint->SetActive(rewarded);
    Start(CountDown());
}

// In game time, which stands still while the window is minimised.
Routine VideoClip::CountDown() {
    // With seconds at 3 it shows 3, 2, 1 and then completes; at zero it completes at once.
    for (int left = seconds; left > 0; --left) {
        countText->SetText(std::to_string(left));
        co_await Seconds(1);
    }
    Complete();
}

}  // namespace desktop
