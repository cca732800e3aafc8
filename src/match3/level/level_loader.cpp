/*
 * Loads a level for play and answers the questions that a board asks of it. The constructor reads
 * the file through Parse, then adjusts the moves by the player's record. The random pieces come
 * from Draw, which works on the parallel lists of kinds and weights that Parse has filled.
 */
#include "match3/level/level_loader.h"

#include "engine/core/random.h"
#include "framework/resources/resources.h"
#include "match3/level/player_record.h"

namespace match3 {
namespace {

using namespace framework;

// Takes each weight off the drawn number until it falls below zero. With weights 3, 0 and 2, a
// draw of 3 goes to 0, stays at 0, then reaches -2 and picks the third kind. Without a positive
// weight the result is None.
ItemType Draw(const std::vector<ItemType>& kinds, const std::vector<int>& weights) {
    std::int64_t total = 0;
    for (const int weight : weights) total += std::max(weight, 0);
    int drawn = Random::Range(0, Truncate(static_cast<double>(total)));
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        drawn -= std::max(weights[i], 0);
        if (drawn < 0) return kinds[i];
    }
    return ItemType::None;
}

}  // namespace

LevelLoader::LevelLoader(int level) {
    const std::string path = fmt::format("Levels/{}", level);
    try {
        // Everything is done on a separate loader, so a fault at any step leaves this one empty.
        std::optional<LevelLoader> loaded =
            UResources::ReadText(path, [&](std::string_view text) { return Parse(level, text); });
        if (!loaded) {
            Log::Error("Level config not find: {}", path);
            return;
        }
        const int baseMoves = player::HardLevelMoves(level).value_or(loaded->Moves);
        loaded->Moves = baseMoves + player::BonusMoves();
        // Parse has checked the file's own moves, but not the number that may have replaced them.
        if (!loaded->IsPlayable()) throw std::runtime_error("its hard form has no moves");
        *this = *std::move(loaded);
    } catch (const std::exception& fault) {
        Log::Error("{} cannot be played: {}", path, fault.what());
    }
}

ItemType LevelLoader::RandomCookie() const {
    return Draw(UsingCookies, CookieWeight);
}

ItemType LevelLoader::RandomGingerbread() const {
    return Draw(UsingGingerbreads, GingerbreadWeight);
}

bool LevelLoader::ContainsTargetTypeInTargets(TargetType type) const {
    return std::ranges::count(LevelTargets, type, &LevelTarget::TargetType) > 0;
}

bool LevelLoader::IsCollectibleExit(int row, int column) const {
    return (row == Row - 1 && std::ranges::count(CollectibleCollectColumnMarkers, column) > 0) ||
           std::ranges::count(CollectibleCollectNodeMarkers, column + row * Column) > 0;
}

}  // namespace match3
