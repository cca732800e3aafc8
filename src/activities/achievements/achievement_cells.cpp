#include "activities/achievements/achievement_cells.h"

#include "activities/postcards/card_info_dialog.h"
#include "client/core/services.h"
#include "economy/rewards/item_icon.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/resources/atlas.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "home/houses/house_service.h"
#include "story/guide/guides.h"

namespace activities {

using namespace client;
using namespace framework;

void AchievementDecorateItem::Describe(Type<AchievementDecorateItem>& type) {
    type.Field("nameText", &AchievementDecorateItem::nameText);
    type.Field("rewardItem", &AchievementDecorateItem::rewardItem);
    type.Field("colorRoom", &AchievementDecorateItem::colorRoom);
    type.Field("greyRoom", &AchievementDecorateItem::greyRoom);
    type.Field("completeObj", &AchievementDecorateItem::completeObj);
    type.Field("tickObj", &AchievementDecorateItem::tickObj);
    type.Handler("OnReceiveClick", &AchievementDecorateItem::OnReceiveClick);
}

void AchievementDecorateItem::UpdateCell(const SimpleViewHolder&, home::RoomInfo* const& room) {
    info = room;
    const Atlas pictures("AchievementRoom");
    nameText->SetText(room->Name());
    colorRoom->sprite = pictures.GetSprite(fmt::format("room_{}", room->RoomId));
    colorRoom->SetFillAmount(room->Progress());
    greyRoom->sprite = pictures.GetSprite(fmt::format("room_{}_grey", room->RoomId));
    Refresh(room->CheckComplete());
}

void AchievementDecorateItem::Refresh(bool complete) {
    const bool claimed = info->ReceiveAchievement();
    completeObj->SetActive(complete && !claimed);
    tickObj->SetActive(claimed);
    rewardItem->GetObject()->SetActive(!claimed);
    rewardItem->SetItem(info->Reward);
}

void AchievementDecorateItem::OnReceiveClick() {
    info->ReceiveReward();
    Refresh(/*complete=*/true);
    Services::House->RoomGuide = true;
}

void AchievementCardItem::Describe(Type<AchievementCardItem>& type) {
    type.Field("cardName", &AchievementCardItem::cardName);
    type.Field("cardIcon", &AchievementCardItem::cardIcon);
    type.Field("mask", &AchievementCardItem::mask);
    type.Handler("Click", &AchievementCardItem::Click);
}

void AchievementCardItem::UpdateCell(const SimpleViewHolder&, const CardInfo& card) {
    info = card;
    cardName->SetText(LocalizedUtil::T(fmt::format("Card_Title_{}", card.CardId)));
    cardIcon->sprite = Atlas("PostCardPreview").GetSprite(std::to_string(card.CardId));
    cardIcon->GetObject()->SetActive(card.IsUnlock);
    mask->SetActive(!card.IsUnlock);
}

void AchievementCardItem::Click() {
    story::Guides::HideGuide(story::GuideType::CatCard, 6);
    if (!info.IsUnlock) return CommonTip::Show(LocalizedUtil::T("UI_ACHIEVEMENTCARDITEM_CLICK"));
    CardInfoDialog::Show(info.CardId, /*isGet=*/false);
}

}  // namespace activities
