/*
 * Spins a letter in and, when the player opens it, picks a random unlocked postcard. OnArrived
 * switches the button on once the arrival tween completes, and OnGetClick closes this dialog
 * before it opens CardInfoDialog with the card marked as won. Nothing is added to the collection
 * here: that happens when CardInfoDialog closes.
 */
#include "activities/postcards/post_card_dialog.h"

#include "activities/friend/friend_service.h"
#include "activities/postcards/achievement_service.h"
#include "activities/postcards/card_info_dialog.h"
#include "client/ads/ad_service.h"
#include "client/core/services.h"
#include "engine/assets/type.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "framework/ui/stack/ui_mod.h"
#include "home/cats/cat_service.h"
#include "story/guide/guides.h"

namespace activities {

using namespace client;
using namespace framework;
using story::Guides;
using story::GuideType;

namespace {

constexpr float ArrivalTime = 1;
constexpr float ArrivalTurns = 720;

}  // namespace

void PostCardDialog::Describe(Type<PostCardDialog>& type) {
    type.Field("mailObj", &PostCardDialog::mailObj);
    type.Field("getBtn", &PostCardDialog::getBtn);
    type.Handler("OnGetClick", &PostCardDialog::OnGetClick);
}

void PostCardDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/PostCardDialog"});
}

void PostCardDialog::OnUIShow(UIArgs) {
    Services::Ad->ShowBanner();
    tween::Scale(mailObj, 0.0f, ArrivalTime).From();
    // 720 degrees are two full turns, so the letter ends at the angle it began with. The scaling
    // takes the same time, so this completion marks the end of both.
    tween::Rotate(mailObj, mailObj->LocalAngle() + ArrivalTurns, ArrivalTime)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] { OnArrived(); });
}

void PostCardDialog::OnUIClose() {
    Services::Ad->HideBanner();
}

void PostCardDialog::OnArrived() {
    getBtn->SetActive(true);
    if (!Services::Friend->CatCard) Guides::CatCard(2);
}

void PostCardDialog::OnGetClick() {
    if (!Services::Friend->CatCard) Guides::HideGuide(GuideType::CatCard, 2);
    CloseOwnGroup();
    // The list depends on the cats' total level and may be empty, in which case FirstCardId stands
    // in, as there is nothing to pick from.
    const std::vector<int> ids = Services::Friend->GetAllUnLockCardIds(Services::Cat->TotalCatLevel());
    // A letter is never empty.
    CardInfoDialog::Show(ids.empty() ? AchievementService::FirstCardId : Random::Pick(ids), /*isGet=*/true);
}

}  // namespace activities
