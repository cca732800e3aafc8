#include "match3/pieces/item.h"

#include "engine/animation/animator.h"
#include "engine/animation/effect_pool.h"
#include "match3/board/board.h"
#include "match3/board/board_asset_path.h"

namespace match3 {

void Item::OnCreate() {
    spriteRenderer = GetObject()->Get<SpriteRenderer>();
    animator = GetObject()->Get<Animator>();
}

ItemType Item::OriginCookieType() const {
    return board->levelLoader.ItemLayerData[node->OrderOnBoard()];
}

void Item::GenerateColor(int avoid) {
    const std::vector<int>& colors = board->levelLoader.UsingColors;
    std::vector<int> candidates = colors;
    std::erase(candidates, avoid);
    for (const Node* neighbor : {node->TopNeighbor(), node->LeftNeighbor(), node->RightNeighbor()}) {
        if (neighbor && neighbor->item) std::erase(candidates, neighbor->item->color);
    }

    int drawn = candidates.empty() ? Random::Pick(colors) : Random::Pick(candidates);
    if (drawn == avoid) {
        // Any other of the level's own colours: arithmetic on the colour could land outside the level's bag.
        std::vector<int> others = colors;
        std::erase(others, avoid);
        if (!others.empty()) drawn = Random::Pick(others);
    }
    node->ChangeNodeItemToTargetType(kind::Cookie(drawn));
}

// Every way off the board ends here, so the board's counts cannot be left waiting for a piece that is gone.
void Item::Remove() {
    if (std::exchange(shrinking, false)) --board->destroyingItems;
    if (std::exchange(dropping, false)) --board->droppingItems;
    GetObject()->DestroyNow();
}

void Item::ShowCrumbs() const {
    EffectPool::Spawn(BoardAssetPath::CookieExplosion(color), Position());
}

}  // namespace match3
