#include "match3/level/level_check.h"

#include <fmt/format.h>

#include <stdexcept>

#include "match3/level/level_loader.h"

namespace match3 {
namespace {

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
    if (!holds) throw std::runtime_error(fmt::format(fault, std::forward<Args>(args)...));
}

bool CanDraw(const std::vector<int>& weights) {
    return std::ranges::any_of(weights, [](int weight) { return weight > 0; });
}

void CheckLayers(const LevelLoader& level) {
    const auto cells = static_cast<std::size_t>(level.Row * level.Column);
    const auto check = [&](std::string_view name, std::size_t size, bool required = false) {
        Require(size == cells || (size == 0 && !required), "{} has {} cells instead of {}", name, size, cells);
    };
    check("tile_layer", level.TileLayerData.size(), true);
    check("item_layer", level.ItemLayerData.size(), true);
    check("grass_layer", level.FloorLayerData.size());
    check("waffle_layer", level.WaffleLayerData.size());
    check("freeze_layer", level.FreezeLayerData.size());
    check("cage_layer", level.CageLayerData.size());
    check("fence_layer", level.FenceLayerData.size());
    Require(std::ranges::any_of(level.TileLayerData, IsPlayable), "no cell is playable");
}

void CheckMarkers(const LevelLoader& level) {
    const auto check = [](std::string_view name, const std::vector<int>& markers, int count) {
        for (const int marker : markers) Require(marker >= 0 && marker < count, "{} {} is off the board", name, marker);
    };
    check("gingerbread_generate_marker", level.GingerbreadMarkers, level.Column);
    check("collectible_generate_marker", level.CollectibleGenerateMarkers, level.Column);
    check("collectible_collect_marker", level.CollectibleCollectColumnMarkers, level.Column);
    check("collectible_collect_node_marker", level.CollectibleCollectNodeMarkers, level.Row * level.Column);
}

void CheckTarget(const LevelLoader& level, const LevelTarget& target) {
    const TargetType type = target.TargetType;
    Require(type >= TargetType::Cookie && type <= TargetType::Pollution, "nothing counts for a target of type {}",
            static_cast<int>(type));
    Require(target.TargetAmount > 0, "a target asks for {}", target.TargetAmount);

    if (type == TargetType::Cookie) {
        Require(kind::Cookie(target.TargetColor) != ItemType::None, "a cookie target has no colour");
    } else if (type == TargetType::Collectible) {
        Require(kind::Collectible(target.TargetColor) != ItemType::None, "a collectible target has no number");
        Require(!level.CollectibleCollectColumnMarkers.empty() || !level.CollectibleCollectNodeMarkers.empty(),
                "the collectibles have no exit");
    } else if (type == TargetType::Gingerbread && level.MaxGingerbread > 0) {
        Require(CanDraw(level.GingerbreadWeight), "the gingerbread bag is empty");
        Require(!level.GingerbreadMarkers.empty(), "the gingerbread has no column to appear in");
    }
}

}  // namespace

void CheckLevel(const LevelLoader& level) {
    Require(level.Column >= 1 && level.Column <= LevelLoader::MostColumns && level.Row >= 1 &&
                level.Row <= LevelLoader::MostRows,
            "a board of {} by {} does not fit the screen", level.Column, level.Row);
    Require(level.Moves > 0, "there are no moves");
    Require(CanDraw(level.CookieWeight), "the cookie bag is empty");
    CheckLayers(level);
    CheckMarkers(level);
    for (const LevelTarget& target : level.LevelTargets) CheckTarget(level, target);
}

}  // namespace match3
