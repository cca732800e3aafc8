#include "activities/friend/friend_service.h"
#include "engine/animation/rig.h"
#include "engine/assets/template.h"
#include "framework/audio/audio_manager.h"
#include "framework/common/timer.h"
#include "framework/ui/stack/ui_mod.h"
#include "home/cat_figure/cat_action.h"
#include "home/cats/cat_info.h"
#include "story/home_screen/main_board.h"

namespace home {
namespace {

constexpr float NeedDelay = 0.2f, GiftPollSeconds = 0.5f;

}  // namespace

void CatAction::CatStateChange() {
    if (pop) pop->Refresh();
    if (info->BadState() != CatValue::Normal) Timer::Schedule([this] { OnTap(false); }, NeedDelay, this);
}

void CatAction::OnTap(bool byPlayer) {
    if (pop && !CanShowGift()) return;
    if (byPlayer) AudioManager::Ins()->PlaySfx("Audio/Meow");
    OpenPop(CatPop::WaitingGift().value_or(CatPopType::Need), byPlayer);
}

void CatAction::OnHungerCat() {
    info->Hunger();
    OpenPop(CatPopType::Need, false);
}

Routine CatAction::WatchForGift() {
    while (true) {
        co_await Seconds(GiftPollSeconds);
        ShowReward();
    }
}

// Until cat care opens, a need's bubble cannot be got rid of, and so must not keep the post from the player.
bool CatAction::CanShowGift() const {
    return CatPop::WaitingGift() && (!pop || pop->IsStuck());
}

void CatAction::ShowReward() {
    if (!CanShowGift() || !Services::Friend->IsHaveFriend) return;
    const CatPopType gift = *CatPop::WaitingGift();
    OpenPop(gift, false);
    // The home screen may have a lesson about it. Under a dialog it must stay as it is, and looks again afterwards.
    const Ref<story::MainBoard> homeScreen = story::MainBoard::Ins();
    const bool isOnTop = homeScreen && ModMenu::Ins()->CurrentGroup() == homeScreen->OwnGroup();
    if (gift == CatPopType::Letter && isOnTop) homeScreen->OnUIResume(false);
}

void CatAction::OpenPop(CatPopType type, bool autoDestroy) {
    if (pop) pop->GetObject()->Destroy();
    pop = Instantiate("UI/CatPop", GetObject())->Get<CatPop>();
    pop->SetCat(*info, autoDestroy, rig->order + 1, type);
}

}  // namespace home
