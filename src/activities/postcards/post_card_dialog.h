// The letter that Dash has brought. It spins in, and holds one of the postcards that the cats' levels have opened up.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace activities {

class PostCardDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<PostCardDialog>& type);
    // Every call offers a postcard anew: call FriendService::OpenGift first.
    static void Show();

    void OnUIShow(framework::UIArgs) override;
    void OnUIClose() override;

private:
    void OnArrived();
    void OnGetClick();

    engine::Ref<engine::Object> mailObj, getBtn;
};

}  // namespace activities
