/*
 * Makes the requested levels anew, so that they do not come out too like the rest of the game. The
 * other levels are read first and stand as they are. Workers go through numbered attempts, tuning
 * a plan for each, and hand back text; Make then takes the results one by one, writes those that
 * still differ from everything in made, and sends the others into another round. The table of hard
 * moves is written at the end.
 */
#include <sstream>
#include <stdexcept>
#include <utility>

#include "levels/commands.h"
#include "levels/level_writer.h"
#include "levels/tuner.h"
#include "levels/workers.h"
#include "match3/level/level_check.h"

namespace levels {

using namespace match3;

namespace {

// Counted from attempt 0 over all rounds, so a level that is sent back gets no new allowance.
constexpr int MostAttempts = 200;

std::set<TargetType> Goal(const LevelLoader& level) {
    std::set<TargetType> types;
    for (const LevelTarget& target : level.LevelTargets) types.insert(target.TargetType);
    return types;
}

bool HaveSameShape(const LevelLoader& a, const LevelLoader& b) {
    // The flat lists alone would not do: with 48 playable cells each, a Column of 6 and one of 8
    // would match cell for cell.
    return a.Column == b.Column && std::ranges::equal(a.TileLayerData, b.TileLayerData, {}, IsPlayable, IsPlayable);
}

// Neighbours must differ in shape and in goal, and any two levels in one of them and in where their obstacles lie.
bool AreTooAlike(const LevelLoader& a, const LevelLoader& b) {
    const bool shape = HaveSameShape(a, b), goal = Goal(a) == Goal(b);
    if (std::abs(a.Level - b.Level) == 1) return shape || goal;
    return shape && (goal || HaveSameBoard(a, b));
}

bool IsFresh(const LevelLoader& level, const std::map<int, LevelLoader>& made) {
    return std::ranges::none_of(made, [&](const auto& other) { return AreTooAlike(level, other.second); });
}

// Gives the attempt that worked, the hard form's moves and the level's file.
std::string MakeLevel(std::span<const Layout> layouts, std::uint64_t seed, int level, int firstAttempt,
                      const std::map<int, LevelLoader>& made) {
    for (int attempt = firstAttempt; attempt < MostAttempts; ++attempt) {
        const std::optional<TunedLevel> tuned = Tune(PlanLevel(layouts, seed, level, attempt));
        if (tuned && IsFresh(tuned->level, made))
            return fmt::format("{} {} {}", attempt, tuned->hardMoves, ToJson(tuned->level));
    }
    throw std::runtime_error("no plan makes a good level");
}

}  // namespace

void Make(const Project& project, std::vector<int> levels, std::uint64_t seed) {
    const std::vector<Layout> layouts = ParseLayouts(project.Read("tools/levels/layouts.txt"));
    std::map<int, int> hardMoves = project.ReadHardMoves(), nextAttempt;
    std::map<int, LevelLoader> made;
    for (int level = 1; level <= LastLevel; ++level) {
        // A level to be remade stays out, or its old form could make the new one count as too
        // alike.
        if (std::ranges::count(levels, level) == 0) made[level] = project.ReadLevel(level);
    }

    // The workers do not see each other's levels, so those that turn out too alike go round again.
    while (!levels.empty()) {
        const auto results = ForEachLevel("Making", std::exchange(levels, {}), [&](int level) {
            return MakeLevel(layouts, seed, level, nextAttempt[level], made);
        });
        for (const auto& [number, result] : results) {
            int attempt = 0, hard = 0;
            std::istringstream(result) >> attempt >> hard;
            // PlanLevel gives the same plan for the same attempt, so a rejected level must start
            // from the next.
            nextAttempt[number] = attempt + 1;
            // Only numbers stand before the file, as in "3 14 {", so the first brace is its start.
            const LevelLoader level = LevelLoader::Parse(number, result.substr(result.find('{')));
            if (!IsFresh(level, made)) {
                levels.push_back(number);
                continue;
            }
            // Stored at once, so that later results of this round are compared with it.
            project.WriteLevel(made[number] = level);
            if (hard > 0) hardMoves[number] = hard;
            fmt::print("{:3}  {:14} {} moves, attempt {}\n", number,
                       PlanLevel(layouts, seed, number, attempt).layout.name, level.Moves, attempt + 1);
        }
    }
    project.WriteHardMoves(hardMoves);
}

}  // namespace levels
