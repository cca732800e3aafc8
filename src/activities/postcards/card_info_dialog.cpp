/*
 * Shows one postcard with its localized title and text and, if it was just won, adds it to the
 * collection on closing and sends a copy of its picture flying to the home screen's achievement
 * button. Show hands the id and the won flag through the UI stack to OnUIShowArgs, which keeps
 * them for OnCloseClick. The flight works on objects under the home screen, so it goes on after
 * the dialog has closed. CardPlot adds a card and loads its picture in the same way, without a
 * dialog.
 */
#include "activities/postcards/card_info_dialog.h"

#include "activities/friend/friend_service.h"
#include "activities/postcards/achievement_service.h"
#include "client/core/services.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_manager.h"
#include "framework/common/timer.h"
#include "framework/resources/resources.h"
#include "framework/text/localized_util.h"
#include "framework/ui/stack/ui_mod.h"
#include "story/guide/guides.h"
#include "story/home_screen/main_board.h"

namespace activities {

using namespace client;
using namespace framework;
using story::Guides;
using story::GuideType;

namespace {

constexpr float FadeInTime = 1;
constexpr float HoverScale = 0.5f, ShrinkTime = 0.5f, HoverTime = 1;
constexpr float LandingScale = 0.2f, FlightTime = 1;
constexpr float PopScale = 1.2f, PopTime = 0.5f;

Sprite CardPicture(int cardId) {
    return UResources::Load<Sprite>(fmt::format("PostCards/{}", cardId));
}

// Outlives the dialog. It waits first for the home screen's buttons to slide back to their places.
Routine Fly(Ref<Object> card, Ref<Object> button) {
    // Not awaited: the shrink fills the first 0.5 s of the one-second hover, and the card then
    // rests at half size until it takes off.
    tween::Scale(card, HoverScale, ShrinkTime).SetEase(Ease::InBack);
    co_await Seconds(HoverTime);
    if (!card) co_return;

    AudioManager::Ins()->PlaySfx("Audio/Whoosh");
    tween::Scale(card, LandingScale, FlightTime);
    // The button's position is read once, here, so the button must have stopped moving by now. The
    // scaling started above takes the same FlightTime, so this one wait covers both.
    co_await tween::Move(card, button->Position(), FlightTime);
    if (!card) co_return;

    card->Destroy();
    // From() runs the tween towards the button's own scale: it jumps to 1.2 and settles back.
    co_await tween::Scale(button, PopScale, PopTime).From();
    if (!Services::Friend->CatCard) Guides::CatCard(4);
}

}  // namespace

void CardInfoDialog::Describe(Type<CardInfoDialog>& type) {
    type.Field("mailObj", &CardInfoDialog::mailObj);
    type.Field("PostIcon", &CardInfoDialog::postIcon);
    type.Field("titleLabel", &CardInfoDialog::titleLabel);
    type.Field("contentLabel", &CardInfoDialog::contentLabel);
    type.Handler("OnUIShowArgs", &CardInfoDialog::OnUIShowArgs);
    type.Handler("OnCloseClick", &CardInfoDialog::OnCloseClick);
}

void CardInfoDialog::Show(int postID, bool isGet) {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/CardInfoDialog"}, postID, isGet);
}

void CardInfoDialog::OnUIShowArgs(int id, bool isWon) {
    postId = id;
    isGet = isWon;
    postIcon->sprite = CardPicture(postId);
    titleLabel->SetText(LocalizedUtil::T(fmt::format("Card_Title_{}", postId)));
    contentLabel->SetText(LocalizedUtil::T(fmt::format("Card_Des_{}", postId)));
    tween::Fade(mailObj, 0, FadeInTime).From().OnComplete(this, [] {
        if (!Services::Friend->CatCard) Guides::CatCard(3);
    });
}

void CardInfoDialog::OnCloseClick() {
    if (!Services::Friend->CatCard) Guides::HideGuide(GuideType::CatCard, 3);
    // The flight must start before CloseOwnGroup, because it clones postIcon and reads its
    // position on the screen.
    if (isGet) {
        Services::Achievement->AddCard(postId);
        Services::Friend->OnGiftPaid();
        FlyToCollection();
    }
    CloseOwnGroup();
}

void CardInfoDialog::FlyToCollection() {
    const Ref<story::MainBoard> homeScreen = story::MainBoard::Ins();
    // The card has already joined the collection, so without a home screen only the animation is
    // skipped.
    if (!homeScreen) return;
    Image* copy = Clone(postIcon, homeScreen->GetObject());
    copy->sprite = postIcon->sprite;
    // The copy hangs under another parent, so it is given the original's position to take off from
    // where the player saw the card.
    copy->GetObject()->SetPosition(postIcon->GetObject()->Position());
    Timer::RunRoutine(Fly(copy->GetObject(), homeScreen->achievementBtn));
}

void CardPlot::Describe(Type<CardPlot>& type) {
    type.Field("cardImg", &CardPlot::cardImg);
    type.Field("cardId", &CardPlot::cardId);
}

void CardPlot::OnStart() {
    Services::Achievement->AddCard(cardId);
    cardImg->sprite = CardPicture(cardId);
}

}  // namespace activities
