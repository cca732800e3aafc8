/*
 * Places a heap in the room and turns a tap on it into coins. Init stores the heap's data and sets
 * up its position and scaling. Releasing the pointer removes the heap from the cat service and
 * from the scene, then pays a random amount, with a tip, a sound and a shower of coins.
 */
#include "home/room/cat_shit_item.h"

#include "economy/inventory/common_service.h"
#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_manager.h"
#include "framework/common/timer.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"
#include "home/cats/cat_service.h"
#include "home/room/order_record.h"
#include "home/room/scale_by_move.h"

namespace home {
namespace {

constexpr float BackScale = 120, FrontScale = 150;
constexpr int FewestCoins = 5, MostCoins = 10;

// Both arguments are taken by value, because the routine goes on after its caller has returned.
// Coins start 0.08 s apart and fly for 0.3 s, so several are in the air at once; ten of them start
// within 0.72 s.
Routine ShowerCoins(Vec2 from, int count) {
    constexpr float Scatter = 0.5f, Rise = 1, FlightSeconds = 0.3f, Interval = 0.08f;
    for (int i = 0; i < count; ++i) {
        const Ref<Object> coin = Instantiate("UI/Coin", ModPlot::Ins()->GetObject());
        coin->SetPosition(from + Vec2{Random::Range(-Scatter, Scatter), Random::Range(-Scatter, Scatter)});
        tween::MoveY(coin, coin->Position().y + Rise, FlightSeconds).OnComplete(coin, [coin] { coin->Destroy(); });
        tween::Fade(coin->Get<Image>(), 0.2f, FlightSeconds).SetEase(Ease::InQuad);
        co_await RealSeconds(Interval);
    }
}

}  // namespace

void CatShitItem::Describe(Type<CatShitItem>& type) {
    type.Field("spriteTrans", &CatShitItem::spriteTrans);
}

void CatShitItem::Init(const ShitInfo& heap) {
    info = heap;
    GetObject()->SetPosition(heap.Position);
    GetObject()->Add<OrderRecord>();
    spriteTrans->Add<ScaleByMove>()->Init(BackScale, FrontScale);
}

void CatShitItem::OnPointerUp(const PointerEvent&) {
    Services::Cat->RemoveShit(info);
    GetObject()->Destroy();

    // One roll serves the payment, the tip and the shower, so the number of coins that fly up is
    // the number paid.
    const economy::Item pay(economy::ItemType::Coin, Random::Range(FewestCoins, MostCoins + 1));
    Services::Common->ChangeItemAmount(pay);
    CommonTip::Show(economy::Item::GetTip(pay));
    AudioManager::Ins()->PlaySfx("Audio/Coin");
    // The shower is run by Timer, not by this item, whose object is already on its way out.
    Timer::RunRoutine(ShowerCoins(info.Position, pay.Amount));
}

}  // namespace home
