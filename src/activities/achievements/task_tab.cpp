#include "activities/achievements/task_tab.h"

#include "engine/assets/type.h"

namespace activities {

using namespace engine;

void TaskTab::Describe(Type<TaskTab>& type) {
    type.Field("unSelectObj", &TaskTab::unSelectObj);
    type.Field("selectObj", &TaskTab::selectObj);
    type.Field("contentObj", &TaskTab::contentObj);
    type.Field("defaultIndex", &TaskTab::defaultIndex);
    type.Handler("OnTabClick", &TaskTab::OnTabClick);
}

void TaskTab::InitTab(std::function<void(int)> onSelect) {
    clickEvent = std::move(onSelect);
    OnTabClick(defaultIndex);
}

void TaskTab::OnTabClick(int index) {
    for (int tab = 0; tab < std::ssize(contentObj); ++tab) {
        unSelectObj.at(tab)->SetActive(tab != index);
        selectObj.at(tab)->SetActive(tab == index);
        contentObj[tab]->SetActive(tab == index);
    }
    if (clickEvent) clickEvent(index);
}

}  // namespace activities
