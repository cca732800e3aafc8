// The cells of the album's two lists.
#pragma once

#include "activities/postcards/achievement_service.h"
#include "framework/ui/widgets/simple_scroller.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace economy {
class ItemIcon;
}
namespace home {
class RoomInfo;
}

namespace activities {

// A room, coloured in as far as it is decorated, and the reward for finishing it.
class AchievementDecorateItem : public framework::CellView<home::RoomInfo*> {
public:
    static void Describe(engine::Type<AchievementDecorateItem>& type);

    void UpdateCell(const framework::SimpleViewHolder&, home::RoomInfo* const& room) override;

private:
    void Refresh(bool complete);
    void OnReceiveClick();

    engine::Ref<engine::Text> nameText;
    engine::Ref<economy::ItemIcon> rewardItem;
    engine::Ref<engine::Image> colorRoom, greyRoom;
    engine::Ref<engine::Object> completeObj, tickObj;
    home::RoomInfo* info = nullptr;
};

// A postcard, face down until it is won.
class AchievementCardItem : public framework::CellView<CardInfo> {
public:
    static void Describe(engine::Type<AchievementCardItem>& type);

    void UpdateCell(const framework::SimpleViewHolder&, const CardInfo& card) override;

private:
    void Click();

    engine::Ref<engine::Text> cardName;
    engine::Ref<engine::Image> cardIcon;
    engine::Ref<engine::Object> mask;
    CardInfo info;
};

}  // namespace activities
