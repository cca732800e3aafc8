// One piece on the board.
#pragma once

#include <optional>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "match3/board/node.h"

namespace engine {
class Animator;
}

namespace match3 {

// The blast that a pair of specials gives a piece in place of its own.
enum class BreakerEffect { Normal, BigRowBreaker, BigColumnBreaker, Cross, CrossXBreaker, BombXBreaker, None };

class Item : public Component, public PressHandler {
public:
    // As the column or the row of a line blast: the piece's own.
    static constexpr int OwnLine = -1;

    // ---- Questions and changes of kind (item.cpp)
    bool Movable() const { return !kind::IsFixed(type) && !node->IsCovered(); }
    bool Matchable() const { return kind::IsMatchable(type) && !node->freeze; }
    bool Destroyable() const { return kind::IsDestroyable(type); }
    // Pollution and magic boxes take the same pieces.
    bool IsCanEatByPest() const { return kind::IsBiscuit(type) && !node->IsCovered(); }
    bool NeedGenerateFloor() const { return node->floor; }
    // What the level file put on this piece's cell.
    ItemType OriginCookieType() const;
    Vec2 Position() const { return GetObject()->Position(); }
    SpriteRenderer& Picture() const { return *spriteRenderer; }

    // Replaces the piece by a cookie whose colour is, if possible, neither `avoid` nor that of a piece above or beside
    // it.
    void GenerateColor(int avoid);
    // Takes it off the board at once, without a hit.
    void Remove();
    void ShowCrumbs() const;

    // ---- Motion (item_motion.cpp)
    // Falls to its cell, along `dropPath` if it has one.
    void Drop();
    // Puts a new piece where it starts to fall from, out of sight until it falls into the board's cells.
    void EnterFrom(Vec2 start);
    // Moves in front of the other pieces to a place in the world.
    Tween SlideTo(Vec2 world, float seconds);
    // Ends any slide, shake or wobble, upright on its cell.
    void Settle();
    void SetAnimated(bool animated);
    void DoHintTween();
    void ResetHintTween();

    // ---- The player's moves (item_swap.cpp)
    void OnPress() override;
    void OnPlayerClickDown();
    // A frame of the drag. False once it has led to a swap or a refusal.
    bool Drag();
    // Begins the swap with a neighbour, unless something forbids it.
    bool TrySwap(SwapDirection direction);
    // Fires a special where it stands, for a move.
    void OnDoubleClick();
    // Exchanges the two pieces' cells.
    void SwapItem(Item& target);

    // ---- Hits (item_destroy.cpp)
    // Only a forced hit takes a collectible or a pest. `floorInSwap` spreads grass to the cell.
    void Destroy(bool forced, bool floorInSwap);

    // ---- Blasts (item_blasts.cpp)
    void ColumnDestroy(int column = OwnLine);
    void RowDestroy(int row = OwnLine);
    void BombBreakerDestroy();

    Ref<Board> board;
    // The cell that it stands on, or is falling to.
    Ref<Node> node;
    int color = 0;
    ItemType type = ItemType::None;
    // The special that it leaves behind.
    ItemType next = ItemType::None;
    // It has just been hit, and ignores further hits.
    bool destroying = false;
    // The cells' positions along a slide; empty for a straight fall.
    std::vector<Vec2> dropPath;

private:
    void OnCreate() override;

    void OnCompleteDrop();
    void FadeIn();

    void Swap(Item& target);
    void OnCompleteSwap(Item& target);
    void SwapBack(Item& target);

    Routine ResetDestroying();
    void OnStartDestroy();
    void OnCompleteDestroy();
    void DestroyNeighborSpecialItem();
    void Explode();
    void LeaveCell();

    void Blast();
    void HitArea(const Items& area);
    void ShowStripes(const std::string& path, std::initializer_list<float> angles) const;
    void ColumnBreakerExplosion();
    void RowBreakerExplosion();
    void BombBreakerExplosion();
    void XBreakerExplosion();
    void BigColumnBreakerExplosion();
    void BigRowBreakerExplosion();
    void CrossBreakerExplosion();

    // ---- Two specials swapped (item_combos.cpp); this is the dragged one.
    void Combine(Item& other);
    void RainbowDestroy(Item& rainbow, Item& partner, bool grass);
    Routine ChangeItemsType(ItemType breaker, bool grass, Ref<Item> rainbow);
    void ChangeToBig();

    BreakerEffect effect = BreakerEffect::Normal;
    // Each of these is counted by the board while it is set.
    bool shrinking = false, dropping = false;
    Vec2 pressPosition{};
    std::optional<double> lastDownTime;
    Tween motion, hintTween;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Animator> animator;
};

}  // namespace match3
