/*
 * Shows one outfit in a list cell and puts it on or takes it off the cat that the TrainBoard above
 * displays. UpdateCell stores the outfit that OnClick later uses, so a cell must be bound before
 * it is clicked.
 */
#include "home/care/cat_decorate_item.h"

#include "activities/online_box/to_lucky_draw.h"
#include "engine/assets/type.h"
#include "engine/ui/image.h"
#include "home/care/train_board.h"

namespace home {

void CatDecorateItem::Describe(Type<CatDecorateItem>& type) {
    type.Field("icon", &CatDecorateItem::icon);
    type.Field("tick", &CatDecorateItem::tick);
    type.Field("lockedCover", &CatDecorateItem::lockedCover);
    type.Field("otherCatMark", &CatDecorateItem::otherCatMark);
    type.Handler("OnClick", &CatDecorateItem::OnClick);
}

void CatDecorateItem::UpdateCell(const SimpleViewHolder& holder, CatDecorateInfo* const& shown) {
    outfit = shown;
    holder.root->SetName(fmt::format("Outfit{}", outfit->Id));
    icon->sprite = outfit->Icon();
    icon->SetNativeSize();
    const bool onThisCat = outfit->AtCat() == GetObject()->GetInParents<TrainBoard>()->DisplayCatId();
    tick->SetActive(outfit->IsUnlock() && onThisCat);
    lockedCover->SetActive(!outfit->IsUnlock());
    otherCatMark->SetActive(outfit->IsUnlock() && outfit->Used() && !onThisCat);
}

void CatDecorateItem::OnClick() {
    if (!outfit->IsUnlock()) return activities::ToLuckyDraw::Show();
    TrainBoard& board = *GetObject()->GetInParents<TrainBoard>();
    // Read before RemoveAtCat, which may change what AtCat() returns. An outfit on the displayed
    // cat is only taken off; one on another cat is taken off there and put on here.
    const bool onThisCat = outfit->AtCat() == board.DisplayCatId();
    if (outfit->Used()) outfit->RemoveAtCat();
    if (!onThisCat) outfit->SetAtCat(board.DisplayCatId());
    board.RefreshDecorates();
}

}  // namespace home
