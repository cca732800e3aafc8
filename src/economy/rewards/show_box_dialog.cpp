/*
 * Plays the box's opening and passes the items on without granting them. Show brings the items and
 * the action, Refresh starts the animation, and the animation's event reaches OnComplete through
 * AnimationCallBack.
 */
#include "economy/rewards/show_box_dialog.h"

#include "economy/rewards/fixed_reward_dialog.h"
#include "engine/animation/animator.h"
#include "engine/assets/type.h"
#include "framework/ui/stack/ui_mod.h"

namespace economy {

using namespace framework;

void ShowBoxDialog::Describe(Type<ShowBoxDialog>& type) {
    type.Field("anim", &ShowBoxDialog::anim);
    type.Handler("OnUIShowArgs", &ShowBoxDialog::OnUIShowArgs);
    type.Handler("Refresh", &ShowBoxDialog::Refresh);
    type.Handler("ResetScale", &ShowBoxDialog::Refresh);
}

void ShowBoxDialog::Show(std::vector<Item> items, Action action) {
    ModTip::Ins()->Overlay({"UI/AlphaBG", "UI/ShowBoxDialog"}, std::move(items), std::move(action));
}

void ShowBoxDialog::OnUIShowArgs(std::vector<Item> content, Action onTaken) {
    items = std::move(content);
    action = std::move(onTaken);
    Refresh();
}

void ShowBoxDialog::Refresh() {
    anim->Play("Box");
}

void ShowBoxDialog::OnComplete() {
    CloseOwnGroup();
    // The action is handed on and not run here, since the items are still to be taken.
    FixedRewardDialog::Show(action, items);
}

void AnimationCallBack::Describe(Type<AnimationCallBack>& type) {
    type.Handler("CallBackBoxAnim", &AnimationCallBack::CallBackBoxAnim);
}

void AnimationCallBack::CallBackBoxAnim() {
    // The animated object must sit below the ShowBoxDialog, which is found by walking up its
    // parents.
    GetObject()->GetInParents<ShowBoxDialog>()->OnComplete();
}

}  // namespace economy
