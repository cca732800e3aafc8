// A cat in a room. It rests, strolls and plays with the decorations by itself, and says what it wants in a bubble.
#pragma once

#include "engine/input/pointer.h"
#include "engine/tween/tween.h"
#include "home/cat_figure/cat_pop.h"
#include "home/cat_figure/cat_state.h"

namespace engine {
class Rig;
}

namespace home {

class CatDecorateRecord;
class FreeDecorateControl;
class ScaleByMove;

class CatAction : public Component, public PointerHandler, public ICatAction {
public:
    // Call right after adding the component.
    void SetCatInfo(CatInfo& cat);

    CatState CurAction() const override { return state; }
    int CatId() const override;

    // ---- Moving
    // Stops, lets go of its decoration and, unless `withoutTween`, takes a resting pose.
    void ResetState(bool withoutTween);
    void CatMove(Vec2 target, const Action& onComplete);
    // Strolls from point to point until the state is reset.
    void CatRandomMove();
    // False when it found no free decoration, and strolls instead.
    bool CatMoveToFreeDecorate();

    // ---- Bubbles
    // Shows the friend's gift or the cat's need. A bubble that the player asked for goes away by itself.
    void OnTap(bool byPlayer);
    // For the feeding lesson: whatever bubble is open gives way to the one that asks for food.
    void OnHungerCat();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent&) override { OnTap(true); }

    Routine Live();
    void TakePose(CatState pose);
    void ArriveAtDecorate();
    void SetMoving(bool moving);

    void CatStateChange();
    Routine WatchForGift();
    bool CanShowGift() const;
    void ShowReward();
    void OpenPop(CatPopType type, bool autoDestroy);

    CatInfo* info = nullptr;
    CatState state = CatState::IdleNormal;
    Ref<Rig> rig;
    Ref<CatDecorateRecord> outfits;
    Ref<ScaleByMove> scaleByMove;
    Tween walk;
    Ref<FreeDecorateControl> claimed;
    Ref<CatPop> pop;
};

}  // namespace home
