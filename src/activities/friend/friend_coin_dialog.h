// Dash crawls in, chats about the coins that he has brought, and lets them out from under his shell.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Button;
class Sequence;
class Text;
}  // namespace engine
namespace framework {
class UITweener;
}

namespace activities {

class SnailChatBubble : public engine::Component {
public:
    static void Describe(engine::Type<SnailChatBubble>& type);

    void SetText(std::string text);
    void HideArrow() { arrow->SetActive(false); }

private:
    engine::Ref<engine::Text> contentLabel;
    engine::Ref<engine::Object> arrow;
};

class FriendCoinDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<FriendCoinDialog>& type);
    // Every call offers the coins anew: call FriendService::OpenGift first.
    static void Show();

    void OnUIShow(framework::UIArgs) override;
    void OnUIClose() override;

private:
    // The snail speaks on the left and the player on the right.
    enum class Side { Left, Right };

    static int Coins();

    void OnGetClick();
    void OnVideoClick();
    void OnSnailHouseClick();
    void OnCoinClick();

    engine::Routine StartChat();
    // Dropped while another bubble is still arriving.
    engine::Routine Say(Side side, std::string text);
    void RaiseBubbles();
    engine::Sequence OpenHouse();
    engine::Routine Collect(int coins);

    engine::Ref<framework::UITweener> tweenScale;
    engine::Ref<engine::Object> snailObj, houseObj, coinsObj, getBtn, doubleGetBtn;
    engine::Ref<engine::Button> snailHouseBtn;
    engine::Ref<SnailChatBubble> leftBubble, rightBubble;
    // Oldest first.
    std::vector<engine::Ref<SnailChatBubble>> chatLists;
    bool isTween = true, isOpenHouse = false, isChating = false;
};

}  // namespace activities
