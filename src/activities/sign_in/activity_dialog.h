// The login event's calendar, with the cat who joins the household on its seventh day.
#pragma once

#include "activities/sign_in/sign_data.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace economy {
class ItemIcon;
}

namespace activities {

// One day's cell.
class ActivityItem : public engine::Component {
public:
    static void Describe(engine::Type<ActivityItem>& type);

    void SetItem(const SignData& data, bool isSigned, bool isToday);
    void SetTick();

private:
    engine::Ref<engine::Object> alreadyGetObj, signLightBg;
    engine::Ref<engine::Text> dayText;
    engine::Ref<economy::ItemIcon> item;
};

class ActivityDialog : public framework::SingleUiBehaviour<ActivityDialog> {
public:
    // The seventh day's prizes, in place of its row's item.
    static constexpr int CatID = 103;
    static constexpr int FreeDecorateID = 206;

    static void Describe(engine::Type<ActivityDialog>& type);
    // Does nothing once the event is over.
    static void Show();

    void OnUIShow(framework::UIArgs args) override;
    void OnUIClose() override;

private:
    void SignIn();
    void SetBtnState();
    void Finish();

    std::vector<engine::Ref<ActivityItem>> activityItems;
    engine::Ref<engine::Button> getBtn;
    engine::Ref<engine::Object> catPos;
};

}  // namespace activities
