// Shows a postcard at full size, with its message.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class AlphaGroup;
class Image;
class Text;
}  // namespace engine

namespace activities {

class CardInfoDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<CardInfoDialog>& type);
    // With `isGet` the card has just been won: on closing it joins the collection, and flies there.
    static void Show(int postID, bool isGet);

private:
    void OnUIShowArgs(int id, bool isWon);
    void OnCloseClick();
    void FlyToCollection();

    engine::Ref<engine::AlphaGroup> mailObj;
    engine::Ref<engine::Image> postIcon;
    engine::Ref<engine::Text> titleLabel, contentLabel;
    int postId = 0;
    bool isGet = false;
};

// A postcard in a scene of the story, which is the player's once it has been seen.
class CardPlot : public engine::Component {
public:
    static void Describe(engine::Type<CardPlot>& type);

private:
    void OnStart() override;

    engine::Ref<engine::Image> cardImg;
    int cardId = 0;
};

}  // namespace activities
