/*
 * Shows how full the pot is and offers two ways to empty it, both ending in GetMoney: enough
 * watched videos, or diamonds at a chosen rate. The coins and the video count live in
 * SavingPotService, so the dialog keeps no amounts of its own and redraws from there. SetAdCount
 * is more than a redraw, as it starts the payout when the count is full. Both ways check the
 * minimum before they pay.
 */
#include "economy/pot/saving_pot_dialog.h"

#include "client/ads/ad_service.h"
#include "client/analytics/stat_event.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "economy/mall/mall_service.h"
#include "economy/pot/saving_pot_service.h"
#include "economy/rewards/get_item_dialog.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"

namespace economy {

using namespace client;
using namespace framework;

namespace {

constexpr int VideosForPayout = 5;
constexpr int VideoRate = 2;
constexpr float FillSeconds = 1;

// Both sides are cast because whole-number division would give 0 for a pot that is not full. With
// a maximum of 500, 125 coins give 0.25.
float ShareOfPot(int coins) {
    return static_cast<float>(coins) / static_cast<float>(MiscConfig::MaxSavingPot);
}

}  // namespace

void SavingPotDialog::Describe(Type<SavingPotDialog>& type) {
    type.Field("moneyText", &SavingPotDialog::moneyText);
    type.Field("minMoney", &SavingPotDialog::minMoney);
    type.Field("maxMoney", &SavingPotDialog::maxMoney);
    type.Field("minMark", &SavingPotDialog::minMark);
    type.Field("tip", &SavingPotDialog::tip);
    type.Field("progressImg", &SavingPotDialog::progressImg);
    type.Field("adCount5Text", &SavingPotDialog::adCount5Text);
    type.Field("addBtns", &SavingPotDialog::addBtns);
    type.Field("costTexts", &SavingPotDialog::costTexts);
    type.Field("unlockBtn", &SavingPotDialog::unlockBtn);
    type.Field("unlockPrice", &SavingPotDialog::unlockPrice);
    type.Handler("OnAdClick", &SavingPotDialog::OnAdClick);
    type.Handler("OnDiamondClick", &SavingPotDialog::OnDiamondClick);
    type.Handler("OnBtnUnlockClick", &SavingPotDialog::OnBtnUnlockClick);
}

void SavingPotDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/TopPanel", "UI/SavingPotDialog"});
}

void SavingPotDialog::OnUIShow(UIArgs args) {
    SingleUiBehaviour::OnUIShow(args);
    minMoney->SetText(std::to_string(MiscConfig::MinSavingPot));
    maxMoney->SetText(std::to_string(MiscConfig::MaxSavingPot));
    const Vec2 mark(ShareOfPot(MiscConfig::MinSavingPot), 0.5f);
    // Both anchors sit on one point, which pins the mark at the minimum's share of its parent's
    // width.
    minMark->SetAnchors({mark, mark});
    tip->SetText(LocalizedUtil::T("UI_SAVINGPOTDIALOG_ONUISHOW", MiscConfig::MinSavingPot));
    // The position in the list sets the rate, so the order of the texts matters: at a cost of 10
    // they read 10, 20, 30.
    for (int rate = 1; const Ref<Text>& cost : costTexts) {
        cost->SetText(std::to_string(rate++ * MiscConfig::SavingPotDiamondCost));
    }
    const Product key = Services::Mall->GetSavingProduct();
    unlockPrice->SetText(key ? key->LocalPrice() : "-");

    SetMoney();
    SetAdCount();
    CheckUnlock();
    StatEvent::SavingPot.Trigger({{"OpenCount", 1}});
}

void SavingPotDialog::SetMoney() {
    const int coins = Services::SavingPot->SavedMoney;
    moneyText->SetText(std::to_string(coins));
    // An opening that pays out comes through here twice, so the fill towards the old amount is
    // stopped before the one towards 0 starts.
    tween::KillAll(progressImg);
    tween::Fill(progressImg, ShareOfPot(coins), FillSeconds).SetEase(Ease::OutCubic);
}

void SavingPotDialog::SetAdCount() {
    const int watched = Services::SavingPot->AdCount;
    adCount5Text->SetText(fmt::format("{}/{}", watched, VideosForPayout));
    // OnAdFreeClick sets the count to 0 before it calls back here, which ends the recursion. If
    // the pot is below the minimum, the count stays full and the payout waits for a later call.
    if (watched >= VideosForPayout) OnAdFreeClick(VideoRate);
}

void SavingPotDialog::CheckUnlock() {
    const bool isUnlocked = Services::Common->IsUnlockSavingPig;
    addBtns->SetActive(isUnlocked);
    unlockBtn->SetActive(!isUnlocked);
}

bool SavingPotDialog::CheckMoney() {
    if (Services::SavingPot->IsCollectable()) return true;
    CommonTip::Show(LocalizedUtil::T("UI_SAVINGPOTDIALOG_CHECKMONEY", MiscConfig::MinSavingPot));
    return false;
}

void SavingPotDialog::OnAdClick() {
    if (!CheckMoney()) return;
    // If the dialog has gone by the fifth video, its next opening pays.
    Services::Ad->ShowVideo([self = Ref(this)] {
        // The count and the save do not need the dialog; only the redraw checks that it is still
        // there.
        ++Services::SavingPot->AdCount;
        Services::RequestSave();
        if (self) self->SetAdCount();
    });
}

void SavingPotDialog::OnAdFreeClick(int rate) {
    if (!CheckMoney()) return;
    Services::SavingPot->AdCount = 0;
    GetMoney(rate);
    SetAdCount();
    StatEvent::SavingPot.Trigger({{"AdReceive", std::to_string(rate)}});
}

void SavingPotDialog::OnDiamondClick(int rate) {
    if (!CheckMoney()) return;
    Services::Common->ConsumeItem(ItemType::Diamond, rate * MiscConfig::SavingPotDiamondCost, [&](bool paid) {
        // A refused payment leaves the pot as it is.
        if (!paid) return;
        GetMoney(rate);
        StatEvent::SavingPot.Trigger({{"DiamondReceive", 1}});
    });
}

// The rate multiplies what the player is granted, not what the pot held: 300 coins at rate 2
// credit 600. SetMoney comes last, to draw the emptied pot.
void SavingPotDialog::GetMoney(int rate) {
    Services::SavingPot->ResetMoney([rate](int coins) { GetItemDialog::Show({Item(ItemType::Coin, coins * rate)}); });
    SetMoney();
}

void SavingPotDialog::OnBtnUnlockClick() {
    Services::Mall->BuyProduct(Services::Mall->GetSavingProduct(), [self = Ref(this)] {
        // CheckUnlock reads the state from the common service, so the unlocking has to come before
        // it.
        Services::Common->UnLockSavingPig();
        if (self) self->CheckUnlock();
    });
}

}  // namespace economy
