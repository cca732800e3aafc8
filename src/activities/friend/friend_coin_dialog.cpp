#include "activities/friend/friend_coin_dialog.h"

#include "activities/friend/friend_service.h"
#include "client/ads/ad_service.h"
#include "client/analytics/stat_event.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "engine/core/random.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_manager.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"
#include "framework/ui/tweens/attention.h"
#include "home/cats/cat_service.h"

namespace activities {

using namespace client;
using namespace framework;

namespace {

constexpr int VideoFactor = 3;
constexpr std::array CoinRemarks{"UI_FRIENDCOINDIALOG_0", "UI_FRIENDCOINDIALOG_1", "UI_FRIENDCOINDIALOG_2"};

constexpr float SnailStopX = -354, CrawlTime = 1.2f;
constexpr float SpeakStretch = 1.02f, SpeakTime = 0.4f;

constexpr float LeftBubbleFromX = 50, RightBubbleToX = 300, SlideTime = 0.2f;
constexpr float BubbleRise = 160, RiseTime = 0.5f, RiseHeadStart = 0.3f, BubbleCeiling = 500;
constexpr float ReadingTime = 0.8f;

constexpr Vec2 HouseRattle{5, 5}, HouseAside{-400, 100};
constexpr float RattleTime = 1, HouseMoveTime = 0.5f, HouseOpeningTime = 2;

}  // namespace

void SnailChatBubble::Describe(Type<SnailChatBubble>& type) {
    type.Field("contentLabel", &SnailChatBubble::contentLabel);
    type.Field("arrow", &SnailChatBubble::arrow);
}

void SnailChatBubble::SetText(std::string text) {
    contentLabel->SetText(std::move(text));
}

void FriendCoinDialog::Describe(Type<FriendCoinDialog>& type) {
    type.Field("tweenScale", &FriendCoinDialog::tweenScale);
    type.Field("snailObj", &FriendCoinDialog::snailObj);
    type.Field("houseObj", &FriendCoinDialog::houseObj);
    type.Field("coinsObj", &FriendCoinDialog::coinsObj);
    type.Field("leftBubble", &FriendCoinDialog::leftBubble);
    type.Field("rightBubble", &FriendCoinDialog::rightBubble);
    type.Field("getBtn", &FriendCoinDialog::getBtn);
    type.Field("doubleGetBtn", &FriendCoinDialog::doubleGetBtn);
    type.Field("snailHouseBtn", &FriendCoinDialog::snailHouseBtn);
    type.Handler("OnGetClick", &FriendCoinDialog::OnGetClick);
    type.Handler("OnVideoClick", &FriendCoinDialog::OnVideoClick);
    type.Handler("OnSnailHouseClick", &FriendCoinDialog::OnSnailHouseClick);
    type.Handler("OnCoinClick", &FriendCoinDialog::OnCoinClick);
}

void FriendCoinDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/FriendCoinDialog"});
}

int FriendCoinDialog::Coins() {
    return Services::Friend->GetFriendCoins(Services::Cat->TotalCatLevel());
}

void FriendCoinDialog::OnUIShow(UIArgs) {
    Start(StartChat());
    StatEvent::Snail.Trigger({{"CoinCount", 1}});
    Services::Ad->ShowBanner();
}

void FriendCoinDialog::OnUIClose() {
    Services::Ad->HideBanner();
}

void FriendCoinDialog::OnGetClick() {
    StatEvent::Snail.Trigger({{"Free", 1}});
    Start(Collect(Coins()));
}

void FriendCoinDialog::OnVideoClick() {
    Services::Ad->ShowVideo(Bind(this, [this] {
        Start(Collect(VideoFactor * Coins()));
        StatEvent::Snail.Trigger({{"ByAd", 1}});
    }));
}

void FriendCoinDialog::OnSnailHouseClick() {
    if (isTween) return;
    OpenHouse().OnComplete(
        this, [this] { Start(Say(Side::Left, LocalizedUtil::T("UI_FRIENDCOINDIALOG_ONSNAILHOUSECLICK"))); });
}

void FriendCoinDialog::OnCoinClick() {
    Start(Say(Side::Left, LocalizedUtil::T(Random::Pick(CoinRemarks))));
}

Routine FriendCoinDialog::StartChat() {
    co_await tween::LocalMoveX(snailObj, SnailStopX, CrawlTime);
    SetAttention(tweenScale, false);

    co_await Say(Side::Left, LocalizedUtil::T("UI_FRIENDCOINDIALOG_STARTCHAT", Coins()));
    co_await Say(Side::Right, LocalizedUtil::T("UI_FRIENDCOINDIALOG_STARTCHAT_1"));
    co_await Say(Side::Left, LocalizedUtil::T("UI_FRIENDCOINDIALOG_STARTCHAT_2", Coins()));
    getBtn->SetActive(true);
    doubleGetBtn->SetActive(Random::Range(0, 2) == 0);
    isTween = false;
}

Routine FriendCoinDialog::Say(Side side, std::string text) {
    if (std::exchange(isChating, true)) co_return;
    if (!chatLists.empty()) {
        RaiseBubbles();
        co_await Seconds(RiseHeadStart);
    }

    SnailChatBubble* bubble = Clone(side == Side::Left ? leftBubble : rightBubble, GetObject());
    bubble->GetObject()->SetActive(true);
    bubble->SetText(std::move(text));
    chatLists.emplace_back(bubble);
    AudioManager::Ins()->PlaySfx("Audio/Pop");
    if (side == Side::Left) {
        tween::ScaleX(tweenScale->GetObject(), SpeakStretch, SpeakTime).From();
        tween::LocalMoveX(bubble->GetObject(), LeftBubbleFromX, SlideTime).From();
    } else {
        tween::LocalMoveX(bubble->GetObject(), RightBubbleToX, SlideTime);
    }

    co_await Seconds(ReadingTime);
    isChating = false;
}

void FriendCoinDialog::RaiseBubbles() {
    std::erase_if(chatLists, [](const Ref<SnailChatBubble>& bubble) { return !bubble; });
    for (const Ref<SnailChatBubble>& bubble : chatLists) {
        bubble->HideArrow();
        Object* object = bubble->GetObject();
        tween::LocalMoveY(object, object->LocalPosition().y + BubbleRise, RiseTime).OnUpdate(object, [object] {
            if (object->LocalPosition().y > BubbleCeiling) object->Destroy();
        });
    }
}

Sequence FriendCoinDialog::OpenHouse() {
    isOpenHouse = true;
    snailHouseBtn->interactable = false;
    AudioManager::Ins()->PlaySfx("Audio/Rattle");
    return Sequence(this)
        .Append(tween::PunchPosition(houseObj, HouseRattle, RattleTime))
        .AppendCallback([this] { coinsObj->SetActive(true); })
        .Append(tween::LocalMove(houseObj, HouseAside, HouseMoveTime));
}

Routine FriendCoinDialog::Collect(int coins) {
    getBtn->SetActive(false);
    doubleGetBtn->SetActive(false);
    if (!isOpenHouse) {
        OpenHouse();
        co_await Seconds(HouseOpeningTime);
    }
    Services::Common->ChangeItemAmount(economy::ItemType::Coin, coins);
    Services::Friend->OnGiftPaid();
    CommonTip::Show(LocalizedUtil::T("UI_FRIENDCOINDIALOG_CLICKGETCOINS", coins));
    Instantiate("Prefabs/CoinEffect");
    CloseOwnGroup();
}

}  // namespace activities
