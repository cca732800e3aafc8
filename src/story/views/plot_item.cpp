#include "story/views/plot_item.h"

#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "story/plot/plot_data.h"

namespace story {

void PlotItem::Describe(engine::Type<PlotItem>& type) {
    type.Field("icon", &PlotItem::icon);
    type.Field("descText", &PlotItem::descText);
}

void PlotItem::SetPlot(const PlotData& plot) {
    icon->sprite = plot.Icon();
    descText->SetText(plot.Desc());
}

}  // namespace story
