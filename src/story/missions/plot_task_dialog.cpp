/*
 * Opens the mission list and fits its height to the missions that can be played. Show puts the
 * background, the top panel and the dialog up together, and OnUIShow then fills the scroller.
 * MovePointFlyTo serves the rows: it borrows the top panel for the flight and blocks input until
 * the flight ends.
 */
#include "story/missions/plot_task_dialog.h"

#include "client/core/services.h"
#include "economy/inventory/top_panel.h"
#include "engine/assets/type.h"
#include "framework/ui/stack/ui_mod.h"
#include "framework/ui/widgets/simple_scroller.h"
#include "home/decorating/decorate_dialog.h"
#include "home/room/room_control.h"
#include "home/room/room_manager.h"
#include "story/guide/guides.h"
#include "story/plot/plot_runner.h"
#include "story/plot/plot_service.h"

namespace story {

using namespace framework;
using client::Services;

namespace {

// The height of the list. More missions than this scroll.
constexpr size_t MostRows = 5, RowsWhenDone = 3;

}  // namespace

void PlotTaskDialog::Describe(Type<PlotTaskDialog>& type) {
    type.Field("scroller", &PlotTaskDialog::scroller);
    type.Field("allCompleteText", &PlotTaskDialog::allCompleteText);
    type.Field("rowHeight", &PlotTaskDialog::rowHeight);
}

void PlotTaskDialog::Show() {
    if (home::DecorateDialog::Ins()) home::DecorateDialog::Ins()->CloseOwnGroup();
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/TopPanel", "UI/PlotTaskDialog"});
}

void PlotTaskDialog::OnUIShow(UIArgs args) {
    SingleUiBehaviour::OnUIShow(args);
    // The opening ends with this lesson, which needs the first real missions on the list.
    if (Guides::CheckGuide(GuideType::ObtainMovePoint, 4) && Services::Plot->GroupIndex() == 0) {
        // Must happen before PlayablePlots is read below, or the list would be built from group 0.
        Services::Plot->NextGroup();
        if (home::RoomControl* room = home::RoomManager::ShownRoom()) room->CheckDecorateTip();
    }
    const PlotService::Plots plots = Services::Plot->PlayablePlots();
    allCompleteText->SetActive(plots.empty());
    // Seven missions give 5 rows and scroll, two give 2, and an empty list gives 3 to leave room
    // for the text.
    const size_t rows = plots.empty() ? RowsWhenDone : std::min(plots.size(), MostRows);
    // The rows are added to the present size, so this belongs to a single showing; a second pass
    // would add them again.
    GetObject()->SetSize(GetObject()->Size() + Vec2(0, rowHeight * static_cast<float>(rows)));
    scroller->SetDatas(plots);
}

void PlotTaskDialog::MovePointFlyTo(const Object* target, Action onDone) {
    // The panel is looked up through the parent because it is overlaid beside this dialog and not
    // inside it.
    auto* bar = GetObject()->Parent()->GetInChildren<economy::TopPanel>();
    bar->MovePointFlyTo(target, GetObject(), [blocker = PlotRunner::ShowBlock(), onDone = std::move(onDone)] {
        // The block is lifted first, since onDone may close this group and start a plot.
        blocker.BackThis();
        onDone();
    });
}

}  // namespace story
