// Hands out the day's free gift. The home screen offers it only until it has been taken.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Text;
}
namespace economy {
class ItemIcon;
}

namespace activities {

class OnlineBoxDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<OnlineBoxDialog>& type);
    static void Show();

    void OnUIShow(framework::UIArgs) override;

private:
    void OnReceiveClick();
    void OnAdClick();
    static void Receive(const framework::UIGroup& dialog, bool byAd);

    engine::Ref<engine::Object> strengthObj;
    engine::Ref<engine::Text> strengthTimeText;
    engine::Ref<economy::ItemIcon> itemIcon;
};

}  // namespace activities
