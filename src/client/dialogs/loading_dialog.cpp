#include "client/dialogs/loading_dialog.h"

#include "engine/animation/animator.h"
#include "engine/assets/type.h"
#include "engine/system/engine.h"
#include "framework/common/timer.h"
#include "framework/ui/stack/ui_mod.h"

namespace client {

using namespace framework;

void LoadingDialog::Describe(Type<LoadingDialog>& type) {
    type.Field("progress", &LoadingDialog::progress);
    type.Handler("OnUIShowArgs", &LoadingDialog::OnUIShowArgs);
}

void LoadingDialog::Show(Action onDone, float duration) {
    ModMenu::Ins()->Overlay({"UI/LoadingDialog"}, std::move(onDone), duration);
}

void LoadingDialog::OnUIShowArgs(const Action& onDone, float duration) {
    if (duration > 0) progress->Get<Animator>()->speed = 1 / duration;
    // Not on this object, whose timers would stop for good if a page covered it meanwhile.
    Timer::Schedule(Bind(this,
                         [this, onDone] {
                             CloseOwnGroup();
                             // Its large picture would otherwise stay a moment beside those of what it uncovers.
                             Engine::Get().LetUnusedPicturesGo();
                             if (onDone) onDone();
                         }),
                    duration);
}

}  // namespace client
