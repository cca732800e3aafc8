#include "home/care/train_item.h"

#include "economy/inventory/common_service.h"
#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "framework/common/utils.h"
#include "home/care/train_board.h"

namespace home {
namespace {

// The care items are numbered in the order of the needs that they meet.
constexpr int CareItemOffset = 200;

}  // namespace

void TrainItem::OnAddClick() {
    if (Services::Common->GetItemAmount(itemType) <= 0) return;
    TrainBoard::Ins()->OnPropClick(itemType);
    Services::Common->ChangeItemAmount(itemType, -1);
}

void TrainItemPop::Describe(Type<TrainItemPop>& type) {
    type.Field("iconParent", &TrainItemPop::iconParent);
}

void TrainItemPop::SetNeed(CatValue need) {
    iconParent->DestroyChildren();
    GetObject()->SetActive(need != CatValue::Normal);
    if (need != CatValue::Normal) Utils::GetItemObj(CareItemOffset + static_cast<int>(need))->Instantiate(iconParent);
}

}  // namespace home
