/*
 * Lets the player try the variants of one furniture slot and hands the story back once one is
 * confirmed. Show passes the slot and the continuation to OnUIShowArgs, which fills the cells and
 * selects the first. Each click on a cell only previews in the room; OnOkClick makes the last
 * selection permanent.
 */
#include "home/decorating/decorate_plot.h"

#include "engine/assets/type.h"
#include "engine/ui/image.h"
#include "framework/ui/stack/ui_mod.h"
#include "home/room/decorate_control.h"

namespace home {

void DecoratePlotItem::Describe(Type<DecoratePlotItem>& type) {
    type.Field("iconImg", &DecoratePlotItem::iconImg);
    type.Field("bgObj", &DecoratePlotItem::bgObj);
    type.Field("selectBgObj", &DecoratePlotItem::selectBgObj);
    type.Handler("OnClick", &DecoratePlotItem::OnClick);
}

void DecoratePlotItem::SetDecorate(const FixedDecorateItem& info, Action click) {
    iconImg->sprite = info.Icon();
    clickEvent = std::move(click);
}

void DecoratePlotItem::SetSelect(bool select) {
    bgObj->SetActive(!select);
    selectBgObj->SetActive(select);
}

void DecoratePlot::Describe(Type<DecoratePlot>& type) {
    type.Handler("OnUIShowArgs", &DecoratePlot::OnUIShowArgs);
    type.Handler("OnOkClick", &DecoratePlot::OnOkClick);
}

void DecoratePlot::Show(FixedDecorate& info, Action nextAction) {
    ModMenu::Ins()->Overlay({"Plot/DecoratePlot"}, &info, std::move(nextAction));
}

void DecoratePlot::OnUIShowArgs(FixedDecorate* info, Action next) {
    slot = info;
    nextAction = std::move(next);
    for (DecoratePlotItem* cell : GetObject()->GetAllInChildren<DecoratePlotItem>()) {
        // The number of cells filled so far is also the variant's index. With three variants and
        // four cells in the template, the cells get 0, 1 and 2, and the fourth is hidden.
        const auto index = static_cast<int>(cells.size());
        if (index < std::ssize(slot->Items)) {
            cell->SetDecorate(slot->Items[index], [this, index] { OnDecorateClick(index); });
            cells.emplace_back(cell);
        } else {
            cell->GetObject()->SetActive(false);
        }
    }
    // Starts with a variant selected, so that OK has a valid choice even if no cell is clicked.
    OnDecorateClick(0);
}

void DecoratePlot::OnDecorateClick(int index) {
    for (int i = 0; i < std::ssize(cells); ++i) cells[i]->SetSelect(i == index);
    selectIndex = index;
    slot->ChangeUsing(index, true);
}

void DecoratePlot::OnOkClick() {
    // Records the choice as owned and in use. The room needs no further call, since the preview
    // already shows this variant.
    slot->Unlock(selectIndex, true);
    CloseOwnGroup();
    slot->DecorateControl()->Celebrate();
    nextAction();
}

}  // namespace home
