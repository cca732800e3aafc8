/*
 * Fills one row of the mission list and carries out its purchase. UpdateCell stores the plot that
 * OnGetClick later reads, so a row must be filled before it can be tapped. A player short of move
 * points is sent to a level through SendToEarnStars. Otherwise the icon flies to its target first,
 * and only when it lands does the dialog close and Buy take the points and start the plot.
 */
#include "story/missions/main_task_item.h"

#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "match3/dialogs/level_start_dialog.h"
#include "story/guide/guides.h"
#include "story/missions/plot_task_dialog.h"
#include "story/plot/plot_runner.h"
#include "story/plot/plot_service.h"
#include "story/views/plot_item.h"

namespace story {

using namespace framework;
using client::Services;
using economy::ItemType;

void MainTaskItem::Describe(Type<MainTaskItem>& type) {
    type.Field("movePointText", &MainTaskItem::movePointText);
    type.Field("plotItem", &MainTaskItem::plotItem);
    type.Field("movePointIcon", &MainTaskItem::movePointIcon);
    type.Handler("OnGetClick", &MainTaskItem::OnGetClick);
}

void MainTaskItem::UpdateCell(const SimpleViewHolder&, PlotData* const& plot) {
    data = plot;
    movePointText->SetText(std::to_string(plot->Price()));
    plotItem->SetPlot(*plot);
}

void MainTaskItem::OnGetClick() {
    Guides::HideGuide(GuideType::ObtainMovePoint, 4);
    if (Services::Common->GetItemAmount(ItemType::MovePoint) < data->Price()) return SendToEarnStars();

    AudioManager::Ins()->PlaySfx("Audio/Sparkle");
    // The callback captures the plot and not the row, because closing the dialog may take the row
    // with it.
    PlotTaskDialog::Ins()->MovePointFlyTo(movePointIcon, [plot = data] {
        PlotTaskDialog::Ins()->CloseOwnGroup();
        Buy(*plot);
    });
}

void MainTaskItem::SendToEarnStars() {
    CommonTip::Show(LocalizedUtil::T("UI_MAINTASKITEM_ONGETCLICK"));
    // At the last level there is nothing to start, so the tip shows and the list stays open.
    if (Services::Common->CheckMaxLevel()) return;
    PlotTaskDialog::Ins()->CloseOwnGroup();
    match3::LevelStartDialog::Show();
}

void MainTaskItem::Buy(PlotData& plot) {
    // A plot already paid for skips the charge and goes straight to its room. For an unpaid one
    // with MovePoint 3, the player loses 3 and the room's total gains 3.
    if (!plot.Paid()) {
        Services::Common->ChangeItemAmount(ItemType::MovePoint, -plot.MovePoint);
        RecordCostMovePoints(plot);
        plot.MarkPaid();
    }
    PlotRunner::GoToRoomOf(plot);
    PlotRunner::NextAction(plot, 0, false);
}

void MainTaskItem::RecordCostMovePoints(const PlotData& plot) {
    // NoRoom is a marker and not a room, so it must not be used as a key into the totals.
    if (plot.InRoom != PlotData::NoRoom) Services::Plot->RoomCurrentMovePoint[plot.InRoom] += plot.MovePoint;
}

}  // namespace story
