// A movable decoration in a room. The player drags it about or into the box; a cat may claim it and play with it.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/object.h"
#include "home/cat_figure/cat_state.h"
#include "home/uses_game.h"

namespace home {

class CatAction;
class FreeDecorate;
class OrderRecord;
class ScaleByMove;

class FreeDecorateControl : public Component, public PointerHandler {
public:
    static void Describe(Type<FreeDecorateControl>& type);

    void InitDecorate(FreeDecorate& record);

    bool InCatAction() const { return claimedBy != nullptr; }
    bool IsDragging() const { return dragging; }
    // What the player takes hold of.
    Object* Picture() const { return spriteTrans; }
    void SetCatAction(const Ref<CatAction>& cat) { claimedBy = cat; }
    // Where a visiting cat stands, in the world, once the decoration has its full size.
    Vec2 ActivePoint() const;
    // The way that cat faces: 1 right, -1 left.
    int CatDirection() const;

    // What a visiting cat does.
    CatState catState = CatState::SitHappy1;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnUpdate() override;
    void OnDestroy() override;

    void MoveTo(Vec2 world);
    void SetDragging(bool drag);
    void TakeOut();
    void SyncPosition();
    void ResetCatAction();

    Ref<Object> spriteTrans, activePoint;

    FreeDecorate* decorate = nullptr;
    Ref<ScaleByMove> scale;
    Ref<OrderRecord> orderRecord;
    Ref<CatAction> claimedBy;
    bool dragging = false, leaving = false;
};

}  // namespace home
