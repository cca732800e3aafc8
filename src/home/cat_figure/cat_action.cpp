/*
 * Lets a cat live in a room by itself. SetCatInfo binds the figure to its cat and gathers its
 * components, after which OnEnable starts the Live routine. Live picks a pastime at random, clears
 * the last one through ResetState, and starts a rest, a stroll or a visit to a decoration. Walks
 * go through CatMove, whose callback decides what follows on arrival. The field state holds the
 * pose that the outfits are placed for, and claimed the decoration that the cat has taken.
 */
#include "home/cat_figure/cat_action.h"

#include "client/events/event_manager.h"
#include "engine/animation/rig.h"
#include "engine/core/random.h"
#include "home/cat_figure/cat_decorate_record.h"
#include "home/cats/cat_service.h"
#include "home/room/free_decorate_control.h"
#include "home/room/order_record.h"
#include "home/room/room_manager.h"
#include "home/room/scale_by_move.h"

namespace home {
namespace {

constexpr float BackScale = 50, FrontScale = 80;
constexpr float SecondsPerUnit = 2;
// A target this near counts as reached.
constexpr float ArrivalDistance = 0.05f;

// Both ends are included.
Wait WholeSeconds(int least, int most) {
    // Range leaves out its upper end, hence the 1 added: least 40 and most 59 can give 59 but not
    // 60.
    return Seconds(static_cast<float>(Random::Range(least, most + 1)));
}

}  // namespace

void CatAction::SetCatInfo(CatInfo& cat) {
    // Set before the rest, because LoadDecorate asks this component for its CatId at once.
    info = &cat;
    Object* const self = GetObject();
    self->SetPosition(RoomManager::Ins()->moveArea->GetRandomPoint());
    rig = self->Get<Rig>();
    outfits = self->Get<CatDecorateRecord>();
    outfits->LoadDecorate(*this);
    scaleByMove = self->Add<ScaleByMove>();
    scaleByMove->Init(BackScale, FrontScale);
    self->Add<OrderRecord>();
    cat.ValueChange.Add(this, &CatAction::CatStateChange);
    // Called by hand, since the automatic call came before the cat was known and did nothing.
    OnEnable();
}

int CatAction::CatId() const {
    return info->CatId;
}

void CatAction::OnEnable() {
    // Adding the component enables it before it knows its cat.
    if (!info) return;
    CatStateChange();
    Start(Live());
    // One cat is enough to watch for the gift; the others can show it through OnTap.
    if (CatId() == CatService::FirstCatId) Start(WatchForGift());
}

void CatAction::OnDisable() {
    // Frees the decoration and stops the walk, but takes no pose, as the figure is going away.
    if (info) ResetState(true);
}

Routine CatAction::Live() {
    enum Pastime { Rest, Stroll, Visit, PastimeCount };
    co_await NextFrame();
    co_await NextFrame();
    while (true) {
        const int pastime = Random::Range(0, PastimeCount);
        // Only a rest needs a pose from here; the other two start their own animation.
        ResetState(pastime != Rest);
        if (pastime == Rest) {
            co_await WholeSeconds(40, 59);
        } else if (pastime == Stroll) {
            CatRandomMove();
            co_await WholeSeconds(10, 19);
        } else {
            CatMoveToFreeDecorate();
            co_await WholeSeconds(30, 39);
        }
        // The pastime goes on during this wait too, so a rest lasts 60 to 83 seconds in all and a
        // stroll 30 to 43.
        co_await WholeSeconds(20, 24);
    }
}

void CatAction::ResetState(bool withoutTween) {
    walk.Kill();
    // The field is emptied before the decoration is told, so claimed never names one that was
    // already let go.
    if (claimed) std::exchange(claimed, nullptr)->SetCatAction(nullptr);
    scaleByMove->SetDirection(1);
    SetMoving(false);
    if (!withoutTween) TakePose(RandomCatState(CatState::IdleNormal, CatState::SitSad));
}

void CatAction::TakePose(CatState pose) {
    // Kept so that an outfit put on later can ask CurAction for the right place.
    state = pose;
    outfits->StateChange(pose);
    rig->CrossFade(CatClipName(pose), CatFadeSeconds);
}

void CatAction::SetMoving(bool moving) {
    scaleByMove->CheckScale(moving);
    client::EventManager::MovablePosYChanged.Trigger(this, moving);
}

// Any walk under way is dropped first. For a target already reached, no walk starts and onComplete
// runs inside this call, so whatever the callback needs must be set beforehand.
void CatAction::CatMove(Vec2 target, const Action& onComplete) {
    walk.Kill();
    const Vec2 from = GetObject()->Position();
    scaleByMove->SetDirection(target.x >= from.x ? 1 : -1);
    const float distance = glm::distance(from, target);
    if (distance <= ArrivalDistance) return onComplete();

    // Whatever the gait, the outfits sit as they do on a standing cat.
    state = CatState::IdleNormal;
    outfits->StateChange(state);
    rig->CrossFade(CatClipName(RandomCatState(CatState::WalkNormal, CatState::WalkDaze)), CatFadeSeconds);
    // The time grows with the distance, and the easing is linear, so each walk has the same speed:
    // 3 units take 6 seconds.
    walk =
        tween::Move(GetObject(), target, distance * SecondsPerUnit).SetEase(Ease::Linear).OnComplete(this, onComplete);
    SetMoving(true);
}

void CatAction::CatRandomMove() {
    // Each arrival picks the next point, so the chain goes on until ResetState kills the walk.
    CatMove(RoomManager::Ins()->moveArea->GetRandomPoint(), [this] { CatRandomMove(); });
}

bool CatAction::CatMoveToFreeDecorate() {
    FreeDecorateControl* const wanted = GetObject()->GetInParents<RoomControl>()->RandomFreeDecorate();
    if (!wanted || wanted->InCatAction()) {
        CatRandomMove();
        return false;
    }
    // Claimed on setting out, not on arrival, so the decoration knows its cat during the walk. It
    // must also precede CatMove, which may call ArriveAtDecorate at once.
    claimed = wanted;
    wanted->SetCatAction(this);
    CatMove(wanted->ActivePoint(), [this] { ArriveAtDecorate(); });
    return true;
}

void CatAction::ArriveAtDecorate() {
    // The walk may have been skipped for a near target, so the cat is put exactly on the point.
    GetObject()->SetPosition(claimed->ActivePoint());
    scaleByMove->SetDirection(claimed->CatDirection());
    SetMoving(false);
    TakePose(claimed->catState);
}

}  // namespace home
