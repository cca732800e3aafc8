// A plot's icon and title, in the mission list and in the announcement of new missions.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace story {

class PlotData;

class PlotItem : public engine::Component {
public:
    static void Describe(engine::Type<PlotItem>& type);

    void SetPlot(const PlotData& plot);

private:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> descText;
};

}  // namespace story
