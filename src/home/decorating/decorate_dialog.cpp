/*
 * Fills the decoration shop and keeps it in step with its tabs. Show either opens the dialog,
 * which leads to OnUIShowArgs, or turns the open one to another tab. Opening fixes the room,
 * builds the tabs and then selects one, in that order, because the later steps use what the
 * earlier ones set. Both a click and a request from outside end in SelectTab, which refills the
 * list.
 */
#include "home/decorating/decorate_dialog.h"

#include "engine/assets/type.h"
#include "engine/ui/image.h"
#include "framework/resources/atlas.h"
#include "framework/ui/stack/ui_mod.h"
#include "framework/ui/widgets/simple_scroller.h"
#include "home/houses/house_service.h"
#include "home/progress/room_progress.h"
#include "story/guide/guides.h"

namespace home {

using story::Guides;
using story::GuideType;

namespace {

constexpr float SelectedTabScale = 1.2f;
constexpr float ScrollSeconds = 0.2f;

}  // namespace

void DecorateTab::Describe(Type<DecorateTab>& type) {
    type.Field("icon", &DecorateTab::icon);
    type.Field("selectObj", &DecorateTab::selectObj);
    type.Handler("OnClick", &DecorateTab::OnClick);
}

void DecorateTab::SetTab(home::DecorateType type, Click click) {
    kind = type;
    clickEvent = std::move(click);
    GetObject()->SetName(fmt::format("Tab{}", static_cast<int>(kind)));
    icon->sprite = Atlas("DecorateType").GetSprite(fmt::format("i_decorate_type_{}", static_cast<int>(kind)));
    icon->SetNativeSize();
}

void DecorateTab::SetSelected(bool selected) {
    selectObj->SetActive(selected);
    // Scales the children and not the tab itself, whose own scale stays as it was.
    for (Object* child : GetObject()->Children()) child->SetLocalScale(selected ? SelectedTabScale : 1);
}

void DecorateDialog::Describe(Type<DecorateDialog>& type) {
    type.Field("fixedParent", &DecorateDialog::fixedParent);
    type.Field("freeParent", &DecorateDialog::freeParent);
    type.Field("noContentTip", &DecorateDialog::noContentTip);
    type.Field("decorateScroller", &DecorateDialog::decorateScroller);
    type.Field("progress", &DecorateDialog::progress);
    type.Handler("OnUIShowArgs", &DecorateDialog::OnUIShowArgs);
}

void DecorateDialog::Show(BaseDecorate* selectDecorate) {
    if (Ins()) return Ins()->OnSwitchTab(selectDecorate);
    ModMenu::Ins()->Overlay({"UI/TopPanel", "UI/DecorateDialog"}, selectDecorate);
}

void DecorateDialog::OnUIShowArgs(BaseDecorate* selectDecorate) {
    // While one of these guides is at step 2, its decoration replaces the one asked for. If both
    // checks hold, the second wins.
    if (Guides::CheckGuide(GuideType::ObtainToy, 2)) selectDecorate = &Services::House->FreeToy();
    if (Guides::CheckGuide(GuideType::ObtainSoft, 2)) selectDecorate = &Services::House->FreeSoft(false);
    room = &Services::House->CurrentRoom();
    SetUpTabs();
    progress->SetPlotProgress(*room);
    // The callback uses this dialog and its room, so OnUIClose has to remove it again.
    HouseService::OnFixedDecorateBuy.Register(this, [this](HouseInfo*) { progress->SetPlotProgress(*room); });
    OnSwitchTab(selectDecorate);
}

void DecorateDialog::OnUIClose() {
    SingleUiBehaviour::OnUIClose();
    HouseService::OnFixedDecorateBuy.Remove(this);
}

void DecorateDialog::SetUpTabs() {
    const auto add = [this](DecorateTab* tab, DecorateType kind) {
        // A click names no decoration, so the list is refilled without scrolling to an item.
        tab->SetTab(kind, [this](DecorateTab& clicked) { SelectTab(clicked, nullptr); });
        allTabs.emplace_back(tab);
    };
    const std::vector<DecorateType> kinds = room->DecorateTypes();
    for (DecorateTab* tab : fixedParent->GetAllInChildren<DecorateTab>()) {
        // The size of allTabs is also the index of the next kind, which works only while the fixed
        // tabs are added first. With five tabs and three kinds, the first three are used and two
        // are hidden. The layout needs at least as many tabs as the room has kinds.
        if (allTabs.size() < kinds.size()) {
            add(tab, kinds[allTabs.size()]);
        } else {
            tab->GetObject()->SetActive(false);
        }
    }
    // Movable kinds are numbered upwards from Basin, one for each tab, so the order of the enum
    // must match the order of the tabs under freeParent.
    int kind = static_cast<int>(DecorateType::Basin);
    for (DecorateTab* tab : freeParent->GetAllInChildren<DecorateTab>()) add(tab, static_cast<DecorateType>(kind++));
}

void DecorateDialog::OnSwitchTab(const BaseDecorate* selectDecorate) {
    const auto found = std::ranges::find_if(allTabs, [&](const DecorateTab* tab) {
        // With no decoration given, the first tab matches at once. A kind that has no tab leaves
        // the selection as it is.
        return !selectDecorate || tab->DecorateType() == selectDecorate->DecorateType();
    });
    if (found != allTabs.end()) SelectTab(**found, selectDecorate);
}

void DecorateDialog::SelectTab(const DecorateTab& selected, const BaseDecorate* scrollTo) {
    for (DecorateTab* tab : allTabs) tab->SetSelected(tab == &selected);

    const DecorateType kind = selected.DecorateType();
    // Movable decorations come from the house service, whichever room is shown, while fixed ones
    // come from the room taken at opening.
    const auto items = IsMovable(kind) ? Services::House->GetFreeDecorates(kind) : room->GetFixedDecorates(kind);
    decorateScroller->SetDatas(items);
    noContentTip->SetActive(items.empty());
    // The item is found by its address, so scrollTo must be the same object that the list holds.
    // Null or an item of another kind simply does not scroll.
    if (const auto found = std::ranges::find(items, scrollTo); found != items.end()) {
        decorateScroller->SmoothScrollTo(static_cast<int>(found - items.begin()), ScrollSeconds);
    }
}

void DecorateDialog::RefreshScroller() {
    decorateScroller->Refresh();
}

}  // namespace home
