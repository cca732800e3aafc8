/*
 * Fills a room's card and decides what a click on it does. SetRoom takes the room's state as it is
 * at that moment, starts the slide, and then puts the room and its cats into the card. A click
 * leads to a tip, to the completion reward or into the room, depending on the lock and on whether
 * that reward has been collected.
 */
#include "home/picker/room_item.h"

#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/resources/atlas.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "home/cats/cat_service.h"
#include "home/picker/scene_dialog.h"
#include "home/progress/decorate_reward.h"
#include "home/room/room_manager.h"
#include "story/guide/guides.h"

namespace home {

using story::Guides;
using story::GuideType;

namespace {

constexpr float OffScreenX = 1000;

}  // namespace

void CatIcon::Describe(Type<CatIcon>& type) {
    type.Field("icon", &CatIcon::icon);
}

void CatIcon::SetCat(int catId) {
    icon->sprite = Atlas("Scene").GetSprite(fmt::format("i_cat_icon_{}", catId));
}

void RoomItem::Describe(Type<RoomItem>& type) {
    type.Field("content", &RoomItem::content);
    type.Field("lockObj", &RoomItem::lockObj);
    type.Field("completeLabel", &RoomItem::completeLabel);
    type.Field("nameText", &RoomItem::nameText);
    type.Field("progressText", &RoomItem::progressText);
    type.Field("roomParent", &RoomItem::roomParent);
    type.Field("iconTemplate", &RoomItem::iconTemplate);
    type.Field("iconParent", &RoomItem::iconParent);
    type.Handler("OnClick", &RoomItem::OnClick);
}

void RoomItem::SetRoom(RoomInfo& room, int index) {
    // OnClick uses this pointer later, so the room must outlive the card. The cat icons cloned
    // below are not cleared here, which is why SceneDialog makes a new card for each room.
    info = &room;
    content->SetName(fmt::format("Room_{}", room.RoomId));
    nameText->SetText(room.Name());
    lockObj->SetActive(!room.IsUnlock());
    completeLabel->SetActive(room.CheckComplete());
    progressText->GetObject()->SetActive(!room.CheckComplete());
    // Cutting off the fraction keeps an unfinished room below 100: 199 of 200 variants are 99.5
    // and show as 99%.
    progressText->SetText(fmt::format("{}%", Truncate(room.Progress() * 100)));
    SlideIn(index);

    RoomManager::SpawnRoom(room, roomParent, true, true);
    for (const CatInfo* cat : Services::Cat->GetCats(room.RoomId)) Clone(iconTemplate, iconParent)->SetCat(cat->CatId);
    // The template goes inactive after the loop, so that the clones are made from an active one.
    iconTemplate->GetObject()->SetActive(false);
}

// The cards come from the left and the right in turn, each a little after the last.
void RoomItem::SlideIn(int index) {
    const bool fromRight = index % 2 == 1;
    // The tween ends where the card stands when it starts, so the resting place is mirrored first.
    if (fromRight) SetLocalPositionX(content, -content->LocalPosition().x);
    // The cards start together, and a longer flight makes the later ones arrive later: index 0
    // takes 0.45 s from the left, index 3 takes 0.75 s from the right.
    const float seconds = 0.45f + 0.1f * static_cast<float>(index);
    tween::LocalMoveX(content, fromRight ? OffScreenX : -OffScreenX, seconds).From().SetEase(Ease::OutCubic);
}

void RoomItem::OnClick() {
    Guides::HideGuide(GuideType::RoomGuide, 2);
    if (!info->IsUnlock()) return CommonTip::Show(LocalizedUtil::T("UI_ROOMITEM_ONCLICK"));
    // A finished room pays before it can be entered. DecorateReward sets CompleteReward, so the
    // next click gets past this line.
    if (!info->CompleteReward && info->CheckComplete()) return DecorateReward::Show(*info);

    GetObject()->GetInParents<SceneDialog>()->CloseOwnGroup();
    RoomManager::Ins()->ChangeRoom(*info, true);
    Guides::HideGuide(GuideType::UnlockRoom, 4);
}

}  // namespace home
