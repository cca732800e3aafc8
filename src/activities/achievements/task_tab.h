// A strip of tabs, each with two faces and a page.
#pragma once

#include "engine/scene/object.h"

namespace activities {

class TaskTab : public engine::Component {
public:
    static void Describe(engine::Type<TaskTab>& type);

    // Selects the default tab. `onSelect` hears of that one too.
    void InitTab(std::function<void(int index)> onSelect);
    void OnTabClick(int index);

private:
    std::vector<engine::Ref<engine::Object>> unSelectObj, selectObj, contentObj;
    int defaultIndex = 0;
    std::function<void(int)> clickEvent;
};

}  // namespace activities
