/*
 * Slides a box in from below, keeps a marker on the dragged decoration, and on closing reports
 * whether that marker lies in the box.
 */
#include "home/room/drag_tip.h"

#include "engine/assets/type.h"
#include "engine/tween/tween.h"
#include "framework/common/timer.h"
#include "framework/ui/stack/ui_mod.h"

namespace home {
namespace {

constexpr float BelowScreen = -1400;

}  // namespace

void DragTip::Describe(Type<DragTip>& type) {
    type.Field("range", &DragTip::range);
    type.Field("point", &DragTip::point);
    type.Handler("OnUIShowArgs", &DragTip::OnUIShowArgs);
}

void DragTip::Show(Ref<Object> decorate) {
    if (!Timer::IsDialogShow()) ModMenu::Ins()->Overlay({"UI/DragTip"}, decorate);
}

void DragTip::OnUIShowArgs(Ref<Object> dragged) {
    decorate = dragged;
    tween::LocalMoveY(range, BelowScreen, 0.3f).From().SetEase(Ease::OutCubic);
}

void DragTip::Follow() {
    if (decorate) point->SetPosition(decorate->Position());
}

bool DragTip::Hide() {
    const Ref<DragTip> tip = Ins();
    if (!tip) return false;
    // Brings the marker up to date first, as the decoration may have moved since the last late
    // update. Its local position is already in the range's space, so it can be compared with the
    // rectangle directly.
    tip->Follow();
    const bool isInside = tip->range->LocalRect().Contains(tip->point->LocalPosition());
    tip->CloseOwnGroup();
    return isInside;
}

}  // namespace home
