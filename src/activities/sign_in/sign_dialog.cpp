/*
 * Builds the week's calendar from the SignData table and signs the current day by itself one
 * second after opening. OnUIShow creates the cells and remembers today's, which the delayed SignIn
 * ticks and whose reward it shows before SignService records the day. Until closeBlock is switched
 * off at the end of SignIn, OnCloseClick does nothing.
 */
#include "activities/sign_in/sign_dialog.h"

#include "activities/sign_in/sign_service.h"
#include "client/ads/ad_service.h"
#include "client/core/services.h"
#include "economy/rewards/get_item_dialog.h"
#include "economy/rewards/item_icon.h"
#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "framework/audio/audio_manager.h"
#include "framework/common/timer.h"
#include "framework/common/utils.h"
#include "framework/text/localized_util.h"
#include "framework/ui/stack/ui_mod.h"

namespace activities {

using namespace client;
using namespace framework;

namespace {

constexpr float SignDelay = 1;
constexpr float TickTime = 0.4f;
constexpr float TickTravel = 300;

}  // namespace

void SignItem::Describe(Type<SignItem>& type) {
    type.Field("signObj", &SignItem::signObj);
    type.Field("alreadyGetObj", &SignItem::alreadyGetObj);
    type.Field("todayBg", &SignItem::todayBg);
    type.Field("unSignBg", &SignItem::unSignBg);
    type.Field("dayText", &SignItem::dayText);
    type.Field("item", &SignItem::item);
}

void SignItem::SetItem(const SignData& data, bool isSigned, bool isToday) {
    // Copied, because OnUIShow passes a temporary SignData that is gone after the call, while
    // SignIn asks for the reward a second later.
    reward = data.Item;
    dayText->SetText(LocalizedUtil::T("UI_ACTIVITYITEM_SETITEM", data.Day));
    signObj->SetActive(!isSigned);
    alreadyGetObj->SetActive(isSigned);
    // A signed cell shows only its day and the mark, so the backgrounds and the prize are not set
    // up.
    if (isSigned) return;
    todayBg->SetActive(isToday);
    unSignBg->SetActive(!isToday);
    item->SetItem(reward);
}

void SignItem::SetTick() {
    // The prize fades out on its way to a local Y of -300 while the mark comes in from 300. Both
    // take 0.4 s, so one seems to push the other out.
    tween::Fade(signObj->Get<AlphaGroup>(), 0, TickTime).SetEase(Ease::OutCubic);
    tween::LocalMoveY(signObj, -TickTravel, TickTime).SetEase(Ease::OutCubic);
    alreadyGetObj->SetActive(true);
    tween::LocalMoveY(alreadyGetObj, TickTravel, TickTime).From().SetEase(Ease::OutCirc);
}

void SignDialog::Describe(Type<SignDialog>& type) {
    type.Field("closeBlock", &SignDialog::closeBlock);
    type.Field("itemTemplate", &SignDialog::itemTemplate);
    type.Field("day7", &SignDialog::day7);
    type.Field("itemParent", &SignDialog::itemParent);
    type.Handler("OnCloseClick", &SignDialog::OnCloseClick);
}

void SignDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/SignDialog"});
}

void SignDialog::OnUIShow(UIArgs) {
    const JToken rows = Utils::GetLocalJson("SignData");
    // SignService::CheckSign must have run before, since it takes a finished streak from 7 back to
    // 0. With a count of 7 no day in the loop would match, and todayItem would be left unset for
    // SignIn.
    const int today = Services::Sign->SignedCount();
    for (int day = 0; day < SignService::StreakDays; ++day) {
        // Days 0 to 5 are clones of the template; the last, index 6, is a cell of its own that the
        // layout already holds.
        SignItem* cell = day == SignService::StreakDays - 1 ? day7.Get() : Clone(itemTemplate, itemParent);
        cell->SetItem(SignData(rows[day]), day < today, day == today);
        if (day == today) todayItem = cell;
    }
    // The template is a cell in the layout too, so it is hidden once the last copy has been taken.
    itemTemplate->GetObject()->SetActive(false);
    // Not on this object, whose timers would stop if a page covered it, and leave it open for good.
    Timer::Schedule(Bind(this, [this] { SignIn(); }), SignDelay);
    Services::Ad->ShowBanner();
}

void SignDialog::OnUIClose() {
    Services::Ad->HideBanner();
}

void SignDialog::SignIn() {
    AudioManager::Ins()->PlaySfx("Audio/Reward");
    todayItem->SetTick();
    economy::GetItemDialog::Show({todayItem->Reward()});
    Services::Sign->SignIn();
    // Comes last, so that the dialog can be closed only after the day has been recorded.
    closeBlock->SetActive(false);
}

void SignDialog::OnCloseClick() {
    // The block stops the pointer, but not the back key.
    if (!closeBlock->IsActiveSelf()) CloseOwnGroup();
}

}  // namespace activities
