// One daily task in the list, with its claim button.
#pragma once

#include "activities/tasks/task_service.h"
#include "engine/render/sprite.h"
#include "framework/ui/widgets/simple_scroller.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace activities {

class TaskItem : public framework::CellView<TaskInfo> {
public:
    static void Describe(engine::Type<TaskItem>& type);

    void UpdateCell(const framework::SimpleViewHolder& holder, const TaskInfo& task) override;
    void GetClick();

private:
    void SetGrey(bool isComplete);

    // The cell's place belongs to the list, so it is the card inside that slides away.
    engine::Ref<engine::Object> card, getItemBg;
    engine::Ref<engine::Image> progressImg, picture;
    engine::Ref<engine::Text> descText, amountText;
    engine::Ref<engine::Button> getBtn;
    // In the order of TaskType.
    std::vector<engine::Sprite> pictures;
    std::optional<TaskData> data;
};

}  // namespace activities
