/*
 * Turns a tap on a care item into its effect on the cat, and shows in a bubble the item that a
 * need calls for. A tap goes up the object tree to the TrainBoard, which feeds the cat, while the
 * stock and the task are settled here.
 */
#include "home/care/train_item.h"

#include "activities/tasks/task_service.h"
#include "economy/inventory/common_service.h"
#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "framework/common/utils.h"
#include "home/care/train_board.h"
#include "match3/dialogs/buy_prop_dialog.h"
#include "story/guide/guides.h"

namespace home {

using story::Guides;
using story::GuideType;

namespace {

// The care items are numbered in the order of the needs that they meet.
constexpr int CareItemOffset = 200;

}  // namespace

void TrainItem::OnAddClick() {
    // With an empty stock the purchase dialog opens, and neither the cat nor the task is touched.
    if (Services::Common->GetItemAmount(itemType) <= 0) return match3::BuyPropDialog::ShowByTrain(itemType);
    GetObject()->GetInParents<TrainBoard>()->OnPropClick(itemType);
    Services::Task->AddProgress(activities::TaskType::FeedCat);
    Services::Common->ChangeItemAmount(itemType, -1);
    // The next lesson step is looked at only if hiding step 4 succeeded.
    if (Guides::HideGuide(GuideType::CatTrain, 4)) Guides::CheckGuide(GuideType::CatTrain, 5, 1);
}

void TrainItemPop::Describe(Type<TrainItemPop>& type) {
    type.Field("iconParent", &TrainItemPop::iconParent);
}

void TrainItemPop::SetNeed(CatValue need) {
    // The old icon goes first, since a refresh may set a new need on a bubble that already shows
    // one.
    iconParent->DestroyChildren();
    GetObject()->SetActive(need != CatValue::Normal);
    // A need with the value 3 shows item 203.
    if (need != CatValue::Normal) Utils::GetItemObj(CareItemOffset + static_cast<int>(need))->Instantiate(iconParent);
}

}  // namespace home
