/*
 * Offers a way on to a player who is out of moves, and shows which targets are still open. A video
 * closes the group and revives the board, while giving up closes it and leads to the lose dialog.
 * Diamonds open the booster pack's own dialog and leave this one where it is. The board is only
 * read until the revival.
 */
#include "match3/dialogs/revival_dialog.h"

#include "client/ads/ad_service.h"
#include "client/analytics/stat_event.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "economy/rewards/get_item_dialog.h"
#include "economy/rewards/item_icon.h"
#include "economy/shop/shop_dialog.h"
#include "engine/assets/type.h"
#include "framework/ui/stack/ui_mod.h"
#include "match3/board/board.h"
#include "match3/dialogs/lose_dialog.h"
#include "match3/page/ui_target.h"

namespace match3 {

using client::Services;
using client::StatEvent;
using economy::MiscConfig;

namespace {

// Works on a copy, so the level's own targets stay whole. targetLefts is matched by index and
// needs an entry for each target; that is why finished ones are erased only after the loop. With
// targets of 10 and 6, of which 0 and 4 are left, the result is the second one alone, with an
// amount of 4.
std::vector<LevelTarget> UnfinishedTargets(const Board& board) {
    std::vector<LevelTarget> targets = board.levelLoader.LevelTargets;
    for (std::size_t i = 0; i < targets.size(); ++i) targets[i].TargetAmount = board.targetLefts[i];
    std::erase_if(targets, [](const LevelTarget& target) { return target.TargetAmount <= 0; });
    return targets;
}

}  // namespace

void RevivalDialog::Describe(Type<RevivalDialog>& type) {
    type.Field("uiTarget", &RevivalDialog::uiTarget);
    type.Field("extraObj", &RevivalDialog::extraObj);
    type.Field("extraItems", &RevivalDialog::extraItems);
    type.Field("extraCostText", &RevivalDialog::extraCostText);
    type.Handler("OnBtnRevivalClick", &RevivalDialog::OnBtnRevivalClick);
    type.Handler("OnExtraClick", &RevivalDialog::OnExtraClick);
    type.Handler("OnBtnGiveUpClick", &RevivalDialog::OnBtnGiveUpClick);
}

void RevivalDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/RevivalDialog"});
}

void RevivalDialog::OnUIShow(UIArgs) {
    const economy::CommonService& player = *Services::Common;
    extraObj->SetActive(player.Level >= player.GetItemUnLockLevel(economy::ItemType::ClearVertical));
    uiTarget->Init(UnfinishedTargets(*Board::Ins()));
    extraCostText->SetText(std::to_string(MiscConfig::RevivalExtraCost));
    // The configured pack needs at least as many entries as the dialog has icons, since each icon
    // looks up its own index.
    for (std::size_t i = 0; i < extraItems.size(); ++i) extraItems[i]->SetItem(MiscConfig::RevivalExtraItem.at(i));
    StatEvent::Revival.Trigger({{"OpenCount", 1}});
}

void RevivalDialog::OnBtnRevivalClick() {
    Services::Ad->ShowVideo(Bind(this, [this] {
        CloseOwnGroup();
        Board::Ins()->RevivalByAddMoves();
        StatEvent::Revival.Trigger({{"AdRevival", std::to_string(Services::Common->Level)}});
    }));
}

void RevivalDialog::OnExtraClick() {
    // Neither outcome closes this dialog, so the video is still on offer after a purchase or a
    // visit to the shop.
    Services::Common->ConsumeItem(economy::ItemType::Diamond, MiscConfig::RevivalExtraCost, [](bool paid) {
        if (paid) return economy::GetItemDialog::Show(MiscConfig::RevivalExtraItem);
        economy::ShopDialog::Show();
    });
}

void RevivalDialog::OnBtnGiveUpClick() {
    CloseOwnGroup();
    LoseDialog::Show();
}

}  // namespace match3
