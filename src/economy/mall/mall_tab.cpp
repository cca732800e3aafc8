/*
 * Makes a row of tabs switch pages: SetInfo has to run first, since it gives each tab the index
 * that Select compares and the handler that a click calls.
 */
#include "economy/mall/mall_tab.h"

#include "engine/assets/type.h"

namespace economy {

using namespace engine;

void MallTab::Describe(Type<MallTab>& type) {
    type.Field("selectedLook", &MallTab::selectedLook);
    type.Field("unselectedLook", &MallTab::unselectedLook);
    type.Field("content", &MallTab::content);
    type.Handler("OnClick", &MallTab::OnClick);
}

void MallTab::SetInfo(std::span<const Ref<MallTab>> tabs, const ClickHandler& onClick) {
    for (int i = 0; i < std::ssize(tabs); ++i) {
        tabs[i]->index = i;
        tabs[i]->clickEvent = onClick;
    }
}

void MallTab::Select(std::span<const Ref<MallTab>> tabs, int selected) {
    for (const Ref<MallTab>& tab : tabs) {
        // The tab's stored index is compared, not its place in this span. A number that no tab has
        // hides every page.
        const bool isSelected = tab->index == selected;
        tab->selectedLook->SetActive(isSelected);
        tab->unselectedLook->SetActive(!isSelected);
        tab->content->SetActive(isSelected);
    }
}

}  // namespace economy
