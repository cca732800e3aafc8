/*
 * Draws a daily task in a list cell that may be reused, and pays out the task's pass keys.
 * UpdateCell keeps a copy of the task's data for a later click and undoes what an earlier claim
 * did to the card. GetClick pays only if TaskService accepts the claim, then slides the card out
 * and has EventRecordDialog reload the list.
 */
#include "activities/tasks/task_item.h"

#include "activities/tasks/event_record_dialog.h"
#include "client/core/services.h"
#include "economy/pass/passport_service.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/common/utils.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/widgets/grey_tool.h"
#include "story/guide/guides.h"

namespace activities {

using namespace framework;
using client::Services;

namespace {

constexpr float SlideX = -800;
constexpr float SlideSeconds = 0.4f;

}  // namespace

void TaskItem::Describe(Type<TaskItem>& type) {
    type.Field("card", &TaskItem::card);
    type.Field("picture", &TaskItem::picture);
    type.Field("pictures", &TaskItem::pictures);
    type.Field("progressImg", &TaskItem::progressImg);
    type.Field("descText", &TaskItem::descText);
    type.Field("amountText", &TaskItem::amountText);
    type.Field("getBtn", &TaskItem::getBtn);
    type.Field("getItemBg", &TaskItem::getItemBg);
    type.Handler("GetClick", &TaskItem::GetClick);
}

void TaskItem::UpdateCell(const SimpleViewHolder& holder, const TaskInfo& task) {
    data = task.Data;
    // A reused cell may still be sliding from its last claim. The tween must go before the
    // position is reset, or it would go on pulling the card towards -800.
    tween::KillAll(card);
    SetLocalPositionX(card, 0);
    GetObject()->SetName(fmt::format("Task{}", holder.itemIndex));

    // Pictures start at ClearRedItem, which gets index 0, and the next type gets 1. A type outside
    // the list makes at() throw.
    picture->sprite = pictures.at(static_cast<int>(task.Data.Type) - static_cast<int>(TaskType::ClearRedItem));
    progressImg->SetFillAmount(task.ProgressRate());
    descText->SetText(fmt::format("{}({}/{})", task.Detail(), task.Progress, task.Data.Target));
    amountText->SetText(std::to_string(task.Data.Keys()));
    SetGrey(task.IsComplete());
}

void TaskItem::SetGrey(bool isComplete) {
    GreyTool::SetBtnDisableGrey(getBtn, isComplete);
    getBtn->GetObject()->Get<Image>()->hit = isComplete;
    getItemBg->SetActive(isComplete);
}

void TaskItem::GetClick() {
    // Disabled before anything else, so that a second click during the slide finds no active
    // button.
    SetGrey(false);
    // UpdateCell must have filled data by now, as value() throws on an empty optional. A refused
    // claim ends here, without keys or a slide.
    if (!Services::Task->Receive(data.value().Type)) return;
    const int keys = data->Keys();
    Services::Passport->AddKeysCount(keys);
    CommonTip::Show(LocalizedUtil::T("UI_TASKITEM_GETCLICK", keys));

    // Owned by the screen, so that the list is renewed even if this cell is recycled on the way.
    auto* screen = GetObject()->GetInParents<EventRecordDialog>();
    tween::LocalMoveX(card, SlideX, SlideSeconds).SetEase(Ease::InBack);
    // Waits exactly as long as the slide. An earlier reload could run UpdateCell on this cell and
    // snap the card back in mid-slide.
    Sequence(screen).AppendInterval(SlideSeconds).AppendCallback([screen] { screen->RefreshTask(); });
    story::Guides::HideGuide(story::GuideType::TaskGuide, 2);
}

}  // namespace activities
