/*
 * Drives one booster slot, used both on the level's page and in dialogs, with startProp choosing
 * between the two. The slot keeps its state in its own objects: an active lockObj means locked, an
 * active markFlag means ticked. OnCreate sets the lock, OnChange redraws the amount from stock,
 * and OnClick acts on both. StartProps later reads the ticks to build the list a level starts
 * with.
 */
#include "match3/page/item_display.h"

#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "engine/animation/animator.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "framework/common/time_util.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "match3/dialogs/buy_prop_dialog.h"
#include "match3/dialogs/level_start_dialog.h"
#include "match3/page/game_board.h"

namespace match3 {

using client::Services;

void ItemDisPlay::Describe(Type<ItemDisPlay>& type) {
    type.Base<ItemAmount>();
    type.Field("markFlag", &ItemDisPlay::markFlag);
    type.Field("addFlag", &ItemDisPlay::addFlag);
    type.Field("amountFrame", &ItemDisPlay::amountFrame);
    type.Field("lockObj", &ItemDisPlay::lockObj);
    type.Field("lockLabel", &ItemDisPlay::lockLabel);
    type.Field("unLimitObj", &ItemDisPlay::unLimitObj);
    type.Field("timeLabel", &ItemDisPlay::timeLabel);
    type.Field("attention", &ItemDisPlay::attention);
    type.Field("startProp", &ItemDisPlay::startProp);
    type.Handler("OnClick", &ItemDisPlay::OnClick);
}

std::vector<StartProp> ItemDisPlay::StartProps(std::span<const Ref<ItemDisPlay>> slots,
                                               std::optional<economy::ItemType> gift) {
    std::vector<StartProp> props;
    // The gift is marked as not from stock, so SpendStartProp will not charge for it.
    if (gift) props.push_back({.type = *gift, .fromStock = false});
    for (const ItemDisPlay* slot : slots) {
        // A slot that is both ticked and free still adds one entry.
        if (slot->IsMarked() || Services::Common->ItemInFree(slot->itemType) > 0) props.push_back({slot->itemType});
    }
    return props;
}

void ItemDisPlay::OnCreate() {
    // This comes first because IsLocked reads the object's active state, here and in OnChange.
    lockObj->SetActive(Services::Common->Level < UnlockLevel());
    lockLabel->SetText(LocalizedUtil::T("Level_Short", UnlockLevel()));
    if (startProp) {
        Start(CheckInUnLimitTime());
    } else {
        attention->SetEnabled(!IsLocked());
    }
}

Routine ItemDisPlay::CheckInUnLimitTime() {
    for (;;) {
        const std::int64_t left = Services::Common->ItemInFree(itemType);
        unLimitObj->SetActive(left > 0);
        // The badge is already hidden by now. The routine ends for good, so free time granted
        // later doesn't show until the slot is created again.
        if (left <= 0) co_return;
        timeLabel->SetText(TimeUtil::FormatTime(left));
        co_await Seconds(1);
    }
}

int ItemDisPlay::UnlockLevel() const {
    return Services::Common->GetItemUnLockLevel(itemType);
}

void ItemDisPlay::OnChange() {
    ItemAmount::OnChange();
    // OnClick goes by this stored copy, so it is only as fresh as the last OnChange.
    itemAmount = Services::Common->GetItemAmount(itemType);
    addFlag->SetActive(!IsLocked() && itemAmount <= 0);
    // A locked slot shows neither sign. With 3 in stock the frame shows, until a tick takes its
    // place; with 0 the plus shows instead.
    amountFrame->SetActive(!IsLocked() && itemAmount > 0 && !IsMarked());
}

void ItemDisPlay::OnAddClick() {
    BuyPropDialog::Show(itemType);
}

void ItemDisPlay::OnClick() {
    // The lock is tested before the stock, so a locked, empty slot names its level and doesn't
    // offer a purchase.
    if (IsLocked()) return CommonTip::Show(LocalizedUtil::T("UI_ITEMDISPLAY_ONCLICK", UnlockLevel()));
    if (itemAmount <= 0) return OnAddClick();

    if (startProp) {
        markFlag->SetActive(!IsMarked());
        // A tick changes no amount, so the frame has to be redrawn by hand.
        OnChange();
        if (LevelStartDialog::Ins()) LevelStartDialog::Ins()->HideHelpObj();
    } else {
        GameBoard::Ins()->ShowPropMask(itemType);
        // The tap may be what the tutorial asked for, so the next step follows once the booster is
        // armed. Outside a tutorial this only clears any leftover help.
        GameBoard::Ins()->ShowHelpStep();
    }
}

}  // namespace match3
