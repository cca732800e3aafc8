// The season pass's ladder, above the list of today's tasks that pay its keys.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Text;
}

namespace framework {
class SimpleScroller;
}

namespace activities {

class EventRecordDialog : public framework::SingleUiBehaviour<EventRecordDialog> {
public:
    static void Describe(engine::Type<EventRecordDialog>& type);
    static void Show();

    void OnUIShow(framework::UIArgs args) override;
    void OnUIResume(bool fromCover) override;
    // Public for TaskItem, which calls it once a claimed card has slid away.
    void RefreshTask();

private:
    void OnEnable() override;
    void OnPassportKeysChanged();
    void OnTimeReset();
    void OnPremiumClick();
    void RefreshPremium();
    // Loops without an end of its own, updating resetTimeLabel about once a second.
    engine::Routine TimeRunning();

    // The first holds the pass's ladder, the second the unclaimed tasks.
    engine::Ref<framework::SimpleScroller> passportScroller, dailyTaskScroller;
    engine::Ref<engine::Text> keysLabel, resetTimeLabel;
    // The first is active only while the task list is empty, the second only while the premium
    // pass can still be bought.
    engine::Ref<engine::Object> dailyTaskCompleteObj, premiumOffer;
};

}  // namespace activities
