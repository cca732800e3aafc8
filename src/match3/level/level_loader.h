// One level, read from its file into plain numbers and lists.
#pragma once

#include <string>
#include <vector>

#include "match3/level/layer_types.h"
#include "match3/level/level_target.h"

namespace match3 {

class LevelLoader {
public:
    static constexpr int MostColumns = 10;
    static constexpr int MostRows = 12;

    LevelLoader() = default;
    // The level as the player meets it now: with the moves of its hard form, if that is pending, and the cats' bonus.
    // A missing or faulty file is logged and leaves the loader empty.
    explicit LevelLoader(int level);

    // The level as its file has it. Throws std::runtime_error with the reason when it is malformed or cannot be played.
    static LevelLoader Parse(int level, std::string_view json);

    // False for an empty loader, which must not be given to a board.
    bool IsPlayable() const { return Moves > 0; }

    // Draws by weight.
    ItemType RandomCookie() const;
    int RandomColor() const { return kind::ColorOf(RandomCookie()); }
    ItemType RandomGingerbread() const;

    bool ContainsTargetTypeInTargets(TargetType type) const;
    bool operator==(const LevelLoader&) const = default;
    // Whether a collectible that stands on this cell leaves the board.
    bool IsCollectibleExit(int row, int column) const;

    int Level = 0, Column = 0, Row = 0, Moves = 0;

    // Row by row from the top left. All but the tiles and the pieces may be empty.
    std::vector<TileType> TileLayerData;
    std::vector<FloorType> FloorLayerData;
    std::vector<WaffleType> WaffleLayerData;
    std::vector<ItemType> ItemLayerData;
    std::vector<FreezeType> FreezeLayerData;
    std::vector<CageType> CageLayerData;
    std::vector<FenceType> FenceLayerData;

    // These three run in parallel.
    std::vector<ItemType> UsingCookies;
    std::vector<int> UsingColors, CookieWeight;
    // What magic boxes hand out.
    std::vector<ItemType> BoxUsingCookies;

    std::vector<ItemType> UsingGingerbreads;
    std::vector<int> GingerbreadWeight;
    // The columns at whose bottom gingerbread appears.
    std::vector<int> GingerbreadMarkers;
    int MaxGingerbread = 0, MaxPest = 0;

    std::vector<LevelTarget> LevelTargets;

    std::vector<int> CollectibleCollectColumnMarkers, CollectibleCollectNodeMarkers;
    // The columns through which collectibles enter; empty means all.
    std::vector<int> CollectibleGenerateMarkers;
    int CollectibleMaxOnBoard = 0;
    int MarshmallowMoreThanTarget = 0;
};

}  // namespace match3
