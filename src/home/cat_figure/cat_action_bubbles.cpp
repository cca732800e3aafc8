#include "engine/animation/rig.h"
#include "engine/assets/template.h"
#include "framework/audio/audio_manager.h"
#include "framework/common/timer.h"
#include "home/cat_figure/cat_action.h"
#include "home/cats/cat_info.h"

namespace home {
namespace {

constexpr float NeedDelay = 0.2f, GiftPollSeconds = 0.5f;

// The bubble for the visiting friend's gift, while there is one to take.
std::optional<CatPopType> WaitingGift() {
    return std::nullopt;
}

}  // namespace

void CatAction::CatStateChange() {
    if (pop) pop->Refresh();
    if (info->BadState() != CatValue::Normal) Timer::Schedule([this] { OnTap(false); }, NeedDelay, this);
}

void CatAction::OnTap(bool byPlayer) {
    if (pop) return;
    if (byPlayer) AudioManager::Ins()->PlaySfx("Audio/Meow");
    OpenPop(WaitingGift().value_or(CatPopType::Need), byPlayer);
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

void CatAction::ShowReward() {}

void CatAction::OpenPop(CatPopType type, bool autoDestroy) {
    if (pop) pop->GetObject()->Destroy();
    pop = Instantiate("UI/CatPop", GetObject())->Get<CatPop>();
    pop->SetCat(*info, autoDestroy, rig->order + 1, type);
}

}  // namespace home
