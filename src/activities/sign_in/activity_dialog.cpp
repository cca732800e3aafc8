/*
 * Draws the login event's calendar and claims the current day. OnUIShow fills the cells by
 * comparing their indexes with the signed count, and SignIn ticks the current cell, advances
 * ActivityService and refreshes the button. It then shows the day's item or, after the last
 * sign-in, goes to Finish. Progress lives in ActivityService alone; the dialog keeps no count of
 * its own.
 */
#include "activities/sign_in/activity_dialog.h"

#include "activities/sign_in/activity_service.h"
#include "client/ads/ad_service.h"
#include "client/core/services.h"
#include "economy/rewards/get_item_dialog.h"
#include "economy/rewards/item_icon.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "framework/audio/audio_manager.h"
#include "framework/text/localized_util.h"
#include "framework/ui/stack/ui_mod.h"
#include "framework/ui/widgets/grey_tool.h"
#include "home/cat_figure/simple_cat_action.h"
#include "home/cats/cat_service.h"
#include "home/houses/house_service.h"
#include "story/home_screen/main_board.h"

namespace activities {

using namespace client;
using namespace framework;
using story::MainBoard;

namespace {

constexpr float TickTime = 0.4f;
constexpr float TickTravel = 200;

}  // namespace

void ActivityItem::Describe(Type<ActivityItem>& type) {
    type.Field("alreadyGetObj", &ActivityItem::alreadyGetObj);
    type.Field("signLightBg", &ActivityItem::signLightBg);
    type.Field("dayText", &ActivityItem::dayText);
    type.Field("item", &ActivityItem::item);
}

void ActivityItem::SetItem(const SignData& data, bool isSigned, bool isToday) {
    dayText->SetText(LocalizedUtil::T("UI_ACTIVITYITEM_SETITEM", data.Day));
    alreadyGetObj->SetActive(isSigned);
    signLightBg->SetActive(isToday);
    item->SetItem(data.Item);
}

void ActivityItem::SetTick() {
    signLightBg->SetActive(false);
    alreadyGetObj->SetActive(true);
    // The mark is switched on first and then drops from a local Y of 200 to its place in the
    // layout.
    tween::LocalMoveY(alreadyGetObj, TickTravel, TickTime).From().SetEase(Ease::OutCirc);
}

void ActivityDialog::Describe(Type<ActivityDialog>& type) {
    type.Field("ActivityItems", &ActivityDialog::activityItems);
    type.Field("getBtn", &ActivityDialog::getBtn);
    type.Field("catPos", &ActivityDialog::catPos);
    type.Handler("SignIn", &ActivityDialog::SignIn);
}

// The check for a finished event also protects OnUIShow: ActivityDatas may then be empty, and its
// at() would throw.
void ActivityDialog::Show() {
    // On the day it opens, both the home screen and the pop-up queue ask for it.
    if (Services::Activity->ActivityFinished() || Ins()) return;
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/ActivityDialog"});
}

void ActivityDialog::OnUIShow(UIArgs args) {
    SingleUiBehaviour::OnUIShow(args);
    SetBtnState();
    // The count of past sign-ins is also the index of the next cell: with 2 signed, cells 0 and 1
    // carry the mark and cell 2 is lit.
    const int today = Services::Activity->SignedCount();
    for (int day = 0; day < ActivityService::TotalSignCount; ++day)
        activityItems.at(day)->SetItem(Services::Activity->ActivityDatas.at(day), day < today, day == today);
    home::SimpleCatAction::Spawn(CatID, catPos);
    Services::Ad->ShowBanner();
}

void ActivityDialog::OnUIClose() {
    SingleUiBehaviour::OnUIClose();
    Services::Ad->HideBanner();
}

void ActivityDialog::SignIn() {
    // Taken before ActivityService::SignIn raises the count. Afterwards the same call would give
    // the next day, and on the last sign-in 7, which is beyond the last cell.
    const int today = Services::Activity->SignedCount();
    AudioManager::Ins()->PlaySfx("Audio/Reward");
    activityItems.at(today)->SetTick();
    Services::Activity->SignIn();
    // CheckSign is false once the day is signed, so this second call disables the button against
    // another claim.
    SetBtnState();
    if (Services::Activity->ActivityFinished()) return Finish();
    economy::GetItemDialog::Show({Services::Activity->ActivityDatas.at(today).Item});
}

void ActivityDialog::SetBtnState() {
    GreyTool::SetBtnDisableGrey(getBtn, Services::Activity->CheckSign());
    // The dialog can be open without a home screen, so its red point is updated only if there is
    // one.
    if (MainBoard::Ins()) MainBoard::Ins()->ChangeActivityRedPoint();
}

void ActivityDialog::Finish() {
    // SignIn has already saved the seventh sign-in, so the event counts as finished by the time
    // the home screen's button is updated below.
    Services::Cat->UnlockCat(CatID);
    Services::House->GetFreeDecorate(FreeDecorateID).UnlockByGift();
    if (MainBoard::Ins()) MainBoard::Ins()->SetActivityBtn();
    CloseOwnGroup();
}

}  // namespace activities
