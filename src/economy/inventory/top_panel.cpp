/*
 * Runs the buttons of the currency bar and the star that flies out of it. The add buttons share
 * one pattern: do nothing if the screen they lead to is already open, else close the bar's own
 * group and show that screen. The full-energy button only shows a tip and closes nothing.
 */
#include "economy/inventory/top_panel.h"

#include "economy/energy/strength_tip.h"
#include "economy/mall/mall_dialog.h"
#include "economy/shop/shop_dialog.h"
#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "engine/tween/tween.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "match3/dialogs/move_point_tip.h"

namespace economy {

using namespace framework;

namespace {

constexpr float FlyingStarScale = 1.5f;

}  // namespace

void TopPanel::Describe(Type<TopPanel>& type) {
    type.Field("movePoint", &TopPanel::movePoint);
    type.Handler("OnAddDiamondClick", &TopPanel::OnAddDiamondClick);
    type.Handler("OnAddCoinClick", &TopPanel::OnAddCoinClick);
    type.Handler("OnAddStarClick", &TopPanel::OnAddStarClick);
    type.Handler("OnAddStrengthClick", &TopPanel::OnAddStrengthClick);
    type.Handler("OnFullStrengthClick", &TopPanel::OnFullStrengthClick);
}

void TopPanel::OnAddDiamondClick() {
    // The bar can sit above the mall itself, where going on would close the mall just to open it
    // again.
    if (MallDialog::Ins()) return;
    CloseOwnGroup();
    MallDialog::Show(MallDialog::DiamondPage);
}

void TopPanel::OnAddCoinClick() {
    if (ShopDialog::Ins()) return;
    CloseOwnGroup();
    ShopDialog::Show(ShopDialog::CoinTab);
}

void TopPanel::OnAddStarClick() {
    if (match3::MovePointTip::Ins()) return;
    CloseOwnGroup();
    match3::MovePointTip::Show();
}

void TopPanel::OnAddStrengthClick() {
    if (StrengthTip::Ins()) return;
    CloseOwnGroup();
    StrengthTip::Show();
}

void TopPanel::OnFullStrengthClick() {
    CommonTip::Show(LocalizedUtil::T("UI_STRENGTHITEM_ONCLICK"));
}

void TopPanel::MovePointFlyTo(const Object* target, Object* parent, Action onDone, float duration) {
    Object* star = Clone(movePoint.Get(), parent);
    star->SetPosition(movePoint->Position());
    star->SetLocalScale(FlyingStarScale);
    tween::Scale(star, target->LocalScale(), duration);
    // OutBack carries the star slightly past the target before it settles there.
    const Tween flight = tween::Move(star, target->Position(), duration).SetEase(Ease::OutBack);
    if (onDone) flight.OnComplete(parent, std::move(onDone));
}

}  // namespace economy
