/*
 * Holds a plot's row and its steps, and keeps the player's progress through it in the encrypted
 * preferences. Completed and Paid are read from there at each call, so no copy can go stale. Steps
 * are appended while the tables load, and the runner then fetches them by index until it gets null
 * and calls CompletePlot.
 */
#include "story/plot/plot_data.h"

#include "client/analytics/stat_event.h"
#include "client/core/services.h"
#include "framework/resources/atlas.h"
#include "framework/storage/encrypted_prefs.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "home/houses/house_service.h"
#include "story/plot/plot_actions.h"
#include "story/views/dialogue_plot.h"

namespace story {

using namespace framework;

// HintPlot is true unless the row says -1: a missing value, 0 and 1 all count as true.
PlotData::PlotData(const JToken& row)
    : Group(row["Group"].AsInt()),
      PlotId(row["PlotId"].AsInt()),
      MovePoint(row["MovePoint"].OptInt(0)),
      IconType(row["IconType"].OptEnum(PlotIconType::Dialogue)),
      InRoom(row["InRoom"].OptInt(NoRoom)),
      HintPlot(row["HintPlot"].OptInt(0) != -1) {}

std::string PlotData::CompletedKey() const {
    return fmt::format("Plot_Completed_{}", PlotId);
}

std::string PlotData::PaidKey() const {
    return fmt::format("Plot_Paid_{}", PlotId);
}

// The key is built from PlotId, so a plot that is given another id counts as not completed.
bool PlotData::Completed() const {
    return EncryptedPrefs::GetBool(CompletedKey(), false);
}

bool PlotData::Paid() const {
    return EncryptedPrefs::GetBool(PaidKey(), false);
}

// From now on Price gives 0: a plot of 3 stars costs 3 before this call and nothing after it.
void PlotData::MarkPaid() {
    EncryptedPrefs::SetBool(PaidKey(), true);
}

std::string PlotData::Desc() const {
    return LocalizedUtil::T(fmt::format("Plot_{}", PlotId));
}

Sprite PlotData::Icon() const {
    if (IconType != PlotIconType::Decorate) {
        return Atlas("PlotIcon").GetSprite(fmt::format("i_plot_icon_{}", static_cast<int>(IconType)));
    }
    for (const auto& step : plotStep) {
        if (const auto* decorate = dynamic_cast<const DecorateAction*>(step.get())) {
            // PlayersChoice is -1, so the icon falls back to variant 0.
            const int variant = std::max(decorate->DecorateItem, 0);
            return client::Services::House->GetFixedDecorateIcon(decorate->DecorateId, variant, InRoom);
        }
    }
    // A plot marked Decorate that has no such step ends here, with a tip on screen and an empty
    // sprite.
    CommonTip::Show(LocalizedUtil::T("UI_PLOTDATA"));
    return {};
}

PlotStepData* PlotData::GetAction(int index) const {
    return index < std::ssize(plotStep) ? plotStep.at(static_cast<size_t>(index)).get() : nullptr;
}

// The link back is set first, because steps reach their plot's number and room through it.
void PlotData::LoadStep(std::unique_ptr<PlotStepData> step) {
    step->Plot = this;
    plotStep.push_back(std::move(step));
}

PlotStepData* PlotData::DecorateTip() const {
    for (const auto& step : plotStep) {
        if (step->Action == PlotAction::Decorate || step->Action == PlotAction::CleanPoor) return step.get();
    }
    return nullptr;
}

// The mark must be set before the group is checked, or this plot would still count as playable.
void PlotData::CompletePlot() {
    DialoguePlot::CloseIfCan();
    EncryptedPrefs::SetBool(CompletedKey(), true);
    client::StatEvent::PlotProgress.Trigger({{"PlotId", std::to_string(PlotId)}});
}

}  // namespace story
