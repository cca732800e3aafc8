// One mission of the list, with the button that buys it.
#pragma once

#include "framework/ui/widgets/simple_scroller.h"

namespace engine {
class Text;
}

namespace story {

class PlotData;
class PlotItem;

// PlotTaskDialog passes the plots to the scroller, which fills the cells through UpdateCell.
class MainTaskItem : public framework::CellView<PlotData*> {
public:
    static void Describe(engine::Type<MainTaskItem>& type);

    void UpdateCell(const framework::SimpleViewHolder& holder, PlotData* const& plot) override;
    void OnGetClick();
    const PlotData* Plot() const { return data; }

private:
    static void SendToEarnStars();
    // Static, like its two neighbours, so it needs nothing from the row that was tapped.
    static void Buy(PlotData& plot);
    static void RecordCostMovePoints(const PlotData& plot);

    engine::Ref<engine::Text> movePointText;
    engine::Ref<PlotItem> plotItem;
    engine::Ref<engine::Object> movePointIcon;
    // Replaced whenever the cell is filled, so Plot() gives the latest mission and nothing useful
    // before the first fill.
    engine::Ref<PlotData> data;
};

}  // namespace story
