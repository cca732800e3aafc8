// The week's calendar of the daily sign-in. It signs by itself, and cannot be closed before it has.
#pragma once

#include "activities/sign_in/sign_data.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Text;
}
namespace economy {
class ItemIcon;
}

namespace activities {

// One day's cell.
class SignItem : public engine::Component {
public:
    static void Describe(engine::Type<SignItem>& type);

    void SetItem(const SignData& data, bool isSigned, bool isToday);
    // Drops the signed mark into the prize's place.
    void SetTick();
    const economy::Item& Reward() const { return reward; }

private:
    engine::Ref<engine::Object> signObj, alreadyGetObj, todayBg, unSignBg;
    engine::Ref<engine::Text> dayText;
    engine::Ref<economy::ItemIcon> item;
    economy::Item reward;
};

class SignDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<SignDialog>& type);
    // Only while a sign-in is due: see SignService::CheckSignDialog.
    static void Show();

    void OnUIShow(framework::UIArgs) override;
    void OnUIClose() override;

private:
    void SignIn();
    void OnCloseClick();

    engine::Ref<engine::Object> closeBlock, itemParent;
    engine::Ref<SignItem> itemTemplate, day7, todayItem;
};

}  // namespace activities
