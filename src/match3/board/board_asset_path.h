// The paths of the templates from which the board is made.
#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "match3/board/board_host.h"
#include "match3/level/layer_types.h"
#include "match3/level/level_target.h"

namespace match3 {

// A family that goes by colour takes blue for any number that is no colour.
struct BoardAssetPath {
    using Path = std::string;

    // ---- The board, its cells and their layers
    static Path BoardPrefab() { return "Prefabs/Board"; }
    static Path NodePrefab() { return "Prefabs/Node"; }
    static Path LightTilePrefab() { return "Prefabs/TileLayer/LightTile"; }
    static Path DarkTilePrefab() { return "Prefabs/TileLayer/DarkTile"; }
    static Path NoneTilePrefab() { return "Prefabs/TileLayer/NoneTile"; }
    static Path TileBorderTop() { return "Prefabs/TileLayer/Top/"; }
    static Path TileBorderBottom() { return "Prefabs/TileLayer/Bottom/"; }
    static Path TileBorderLeft() { return "Prefabs/TileLayer/Left/"; }
    static Path TileBorderRight() { return "Prefabs/TileLayer/Right/"; }
    static Path Grass() { return "Prefabs/Items/grass"; }
    static Path Waffle(int layers);
    static Path Freeze(int layers);
    static Path Cage(int layers);
    static Path Fence(FenceType side);
    static Path CollectibleBox() { return "Prefabs/Items/collectible_box"; }

    // Empty for None and for the kinds whose colour is still to be drawn.
    static Path Piece(ItemType type);
    // Empty for a target that has no picture.
    static Path Target(const LevelTarget& target);

    // ---- Effects
    static Path CookieExplosion(int color);
    static Path BreakerExplosion(int color);
    static Path ColRowBreaker(int color);
    static Path ColumnBreakerAnimation(int color);
    static Path BigColumnBreakerAnimation(int color);
    static Path MarshmallowExplosion() { return "Effects/Marshmallow Explosion"; }
    static Path ChocolateExplosion() { return "Effects/Chocolate Explosion"; }
    static Path RainbowExplosion() { return "Effects/Rainbow"; }
    static Path ChainThunderEffect() { return "Prefabs/ChainLightning"; }
    static Path RingExplosion() { return "Effects/Moves Ring"; }
    static Path RowPropEffect() { return "Effects/RowPropEffect"; }
    static Path ColumnPropEffect() { return "Effects/ColumnPropEffect"; }
    static Path HammerEffect() { return "Effects/HammerEffect"; }
    static Path BoxPropEffect() { return "Effects/BoxPropEffect"; }
    static Path CollectionItem() { return "Prefabs/CollectItem"; }
    static Path FiveMoves() { return "Prefabs/FiveMoves"; }

    // ---- Texts and tutorials. A special text is laid out for a page, and removes itself.
    static Path GetSpecialTextPath(SpecialTextType textType);
    static Path LevelStep(int level, int step);
    static Path LevelBegin(int level);
};

// The picture of a piece's, a layer's or a target's template; empty for an empty path.
engine::Sprite TemplatePicture(std::string_view path);

inline engine::Sprite TargetPicture(const LevelTarget& target) {
    return TemplatePicture(BoardAssetPath::Target(target));
}

}  // namespace match3
