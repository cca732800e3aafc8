/*
 * Runs the lucky draw's screen on top of LuckyDrawService, which owns the board and decides the
 * winner. Opening it brings the board up to date, fills the cells and starts a countdown to the
 * next deal. A watched video starts Draw, which fetches the winning cell first and then lets Chase
 * act out the search. Paying diamonds deals a new board instead. The flag drawing spans the whole
 * chase and keeps closing, paying and the countdown from disturbing it.
 */
#include "activities/lucky_draw/lucky_draw_dialog.h"

#include <cmath>

#include "activities/lucky_draw/draw_item.h"
#include "activities/online_box/online_box_service.h"
#include "client/ads/ad_service.h"
#include "client/analytics/stat_event.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "engine/assets/type.h"
#include "engine/core/random.h"
#include "engine/text/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/common/time_util.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"
#include "home/cat_figure/simple_cat_action.h"

namespace activities {

using namespace client;
using namespace economy;
using namespace framework;

namespace {

constexpr int HostCatId = 108;
// The product is cut to a whole number: nine open cells give 19 steps, and a single one still
// gives 2.
constexpr float StepsPerCell = 2.222f;

// A fuller board starts faster, and every chase slows down towards its end.
float StepTime(int cellCount, int step) {
    const float base = static_cast<float>(cellCount) * -0.012f + 0.2f;
    // With nine cells the base is 0.092, so step 0 lasts about 0.13 seconds and step 18, the last,
    // about 0.55. The power term makes up most of the late steps.
    return base + static_cast<float>(std::pow(1.05, 3 * step - 70));
}

int PickOther(const std::vector<int>& cells, int last) {
    // Draws again until the cell differs from the last one, so the light visibly moves. The size
    // check ends the loop when only one cell is open.
    int cell = Random::Pick(cells);
    while (cell == last && cells.size() > 1) cell = Random::Pick(cells);
    return cell;
}

}  // namespace

void LuckyDrawDialog::Describe(Type<LuckyDrawDialog>& type) {
    type.Field("grid", &LuckyDrawDialog::grid);
    type.Field("catParent", &LuckyDrawDialog::catParent);
    type.Field("countDownText", &LuckyDrawDialog::countDownText);
    type.Field("diamondCount", &LuckyDrawDialog::diamondCount);
    type.Handler("OnDrawClick", &LuckyDrawDialog::OnDrawClick);
    type.Handler("OnDiamondClick", &LuckyDrawDialog::OnDiamondClick);
    type.Handler("OnCloseClick", &LuckyDrawDialog::OnCloseClick);
}

void LuckyDrawDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/LuckyDrawDialog"});
}

void LuckyDrawDialog::OnUIShow(UIArgs args) {
    SingleUiBehaviour::OnUIShow(args);
    Services::LuckyDraw->CheckRefresh();
    // The order of the children is the order of the cells. SetItems needs at least CellCount of
    // them.
    for (DrawItem* cell : grid->GetAllInChildren<DrawItem>()) drawItems.emplace_back(cell);
    diamondCount->SetText(std::to_string(MiscConfig::DrawDiamondCost));
    SetItems();
    Start(DoCountDown());
    home::SimpleCatAction::Spawn(HostCatId, catParent);
    // A board whose cells have all been drawn leaves PickCell nothing to choose from, so it is
    // replaced at once.
    if (Services::LuckyDraw->OpenCells().empty()) RefreshItem();
    StatEvent::LuckyDraw.Trigger({{"OpenCount", 1}});
}

void LuckyDrawDialog::OnDrawClick() {
    if (drawing) return;
    Services::Ad->ShowVideo(Bind(this, [this] { Start(Draw()); }));
}

void LuckyDrawDialog::OnDiamondClick() {
    if (drawing) return CommonTip::Show(LocalizedUtil::T("UI_LUCKYDRAWDIALOG_REFRESHITEM"));
    Services::Common->ConsumeItem(ItemType::Diamond, MiscConfig::DrawDiamondCost, [this](bool paid) {
        if (paid) RefreshItem();
    });
}

void LuckyDrawDialog::OnCloseClick() {
    if (!drawing) CloseOwnGroup();
}

void LuckyDrawDialog::SetItems() {
    for (int cell = 0; cell < LuckyDrawService::CellCount; ++cell) {
        drawItems.at(cell)->SetItem(Services::LuckyDraw->DrawList.at(cell));
        drawItems[cell]->SetGrey(Services::LuckyDraw->IsDrawn(cell));
    }
}

void LuckyDrawDialog::RefreshItem() {
    Services::LuckyDraw->RefreshItem(/*now=*/true);
    SetItems();
    // Ends the countdown that is still running before a new one starts; otherwise two would run
    // side by side, and each would deal when time is up.
    StopAllRoutines();
    Start(DoCountDown());
    CommonTip::Show(LocalizedUtil::T("UI_LUCKYDRAWDIALOG_DOCOUNTDOWN_1"));
}

Routine LuckyDrawDialog::DoCountDown() {
    while (true) {
        const std::int64_t left = Services::LuckyDraw->NextRefreshTime - TimeUtil::Timestamp();
        countDownText->SetText(TimeUtil::FormatTime(left));
        // Time can run out in the middle of a chase. The loop then keeps ticking until drawing is
        // false, so the board is not replaced under the moving light.
        if (left <= 0 && !drawing) break;
        co_await RealSeconds(1);
    }
    // Stops this very routine and starts its successor, so it has to stay the last statement.
    RefreshItem();
}

Routine LuckyDrawDialog::Draw() {
    drawing = true;
    // The winner is settled before the light moves, but the cell counts as open until MarkDrawn.
    const int target = Services::LuckyDraw->PickCell();
    co_await Chase(Services::LuckyDraw->OpenCells(), target);

    // No wait may follow: the routine ends with the dialog.
    drawItems[target]->SetGrey(true);
    CloseOwnGroup();
    drawItems[target]->GetReward();
    Services::LuckyDraw->MarkDrawn(target);
    drawing = false;
    Services::OnlineBox->ResetOnlineTime();
    StatEvent::LuckyDraw.Trigger({{"DrawCount", 1}});
}

Routine LuckyDrawDialog::Chase(std::vector<int> cells, int target) {
    const int cellCount = static_cast<int>(cells.size());
    const int steps = static_cast<int>(static_cast<float>(cellCount) * StepsPerCell);
    int lit = -1;
    for (int step = 0; step < steps; ++step) {
        const bool isLast = step == steps - 1;
        // The final step goes to the target even if it was lit just before. Starting from -1,
        // which is no cell, leaves the first pick free.
        lit = isLast ? target : PickOther(cells, lit);
        drawItems[lit]->SetLight(isLast);
        AudioManager::Ins()->PlaySfx(isLast ? "Audio/Sparkle" : "Audio/Tick");
        co_await RealSeconds(StepTime(cellCount, step));
        drawItems[lit]->NoLight();
    }
}

}  // namespace activities
