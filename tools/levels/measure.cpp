/*
 * Has the bot play the levels, plain and hard, then writes the win rates as tables and a plot and
 * judges them. PlayAll spreads the levels over workers, which return their counts as text, and
 * gathers these into one tally per level. The tables, the plot and Judge all draw on those same
 * tallies, so the printed verdict agrees with the written files.
 */
#include <sstream>

#include "levels/commands.h"
#include "levels/pictures.h"
#include "levels/workers.h"
#include "playtest/bot/bare_board.h"

namespace levels {
namespace {

constexpr int Plays = 100;
constexpr int LastGentleLevel = 20;
// In wins out of those plays.
constexpr int GentleFloor = 85, Floor = 25, HardFloor = 15;
// Over all levels, one play in so many may need its board dealt afresh.
constexpr int PlaysPerRegeneration = 20;

struct Tally {
    int moves = 0, wins = 0, regenerated = 0;
};

// A hard form is the same level with other moves.
std::map<int, Tally> PlayAll(std::string_view doing, const Project& project, const std::map<int, int>& moves,
                             std::uint64_t seed) {
    std::vector<int> numbers;
    for (const auto& entry : moves) numbers.push_back(entry.first);
    const auto results = ForEachLevel(doing, numbers, [&](int number) {
        match3::LevelLoader level = project.ReadLevel(number);
        level.Moves = moves.at(number);
        Tally tally;
        // Each play has its own seed: with seed 0, play 3 of level 7 gets 703. The factor
        // LastLevel + 1 keeps the next seed's plays clear of these. A hard form meets the same
        // seeds as its plain form.
        for (int play = 0; play < Plays; ++play) {
            const playtest::LevelResult result =
                playtest::PlayLevel(level, (seed * (LastLevel + 1) + number) * Plays + play);
            tally.wins += result.won;
            // A play counts once, however often its board was dealt afresh.
            tally.regenerated += result.regenerations > 0;
        }
        return fmt::format("{} {}", tally.wins, tally.regenerated);
    });

    std::map<int, Tally> tallies;
    for (const auto& [number, result] : results) {
        // The text holds only the two counts, as in "85 2", so the moves come from the map again.
        Tally& tally = tallies[number] = {moves.at(number)};
        std::istringstream(result) >> tally.wins >> tally.regenerated;
    }
    return tallies;
}

std::string ToCsv(const std::map<int, Tally>& tallies) {
    std::string text = "level,plays,wins,moves\n";
    for (const auto& [level, tally] : tallies)
        text += fmt::format("{},{},{},{}\n", level, Plays, tally.wins, tally.moves);
    return text;
}

WinRates RatesOf(const std::map<int, Tally>& tallies) {
    WinRates rates;
    // The cast comes before the division, since whole numbers would turn 85 wins of 100 into 0
    // instead of 0.85.
    for (const auto& [level, tally] : tallies) rates[level] = static_cast<float>(tally.wins) / Plays;
    return rates;
}

// Prints the figures and every level that misses them.
bool Judge(std::string_view form, const std::map<int, Tally>& tallies, int (*floorOf)(int level)) {
    bool isGood = true;
    int regenerated = 0;
    for (const auto& [level, tally] : tallies) {
        regenerated += tally.regenerated;
        const bool misses = tally.wins < floorOf(level) || tally.moves < FewestMoves || tally.moves > MostMoves;
        isGood &= !misses;
        // From 5 such plays in 100 a level is noted, but a note alone does not fail it.
        if (misses || tally.regenerated * PlaysPerRegeneration >= Plays) {
            fmt::print("{} {} {}: {} wins with {} moves, {} plays with a regeneration\n", misses ? "MISS" : "note",
                       form, level, tally.wins, tally.moves, tally.regenerated);
        }
    }
    const auto plays = std::ssize(tallies) * Plays;
    fmt::print("Of {} plays of a {}, {} needed a regeneration.\n", plays, form, regenerated);
    // The limit here is on the sum: 20 levels make 2000 plays, of which at most 99 may regenerate.
    // With no tallies the result is false, as 0 is not below 0.
    return isGood && regenerated * PlaysPerRegeneration < plays;
}

}  // namespace

bool Measure(const Project& project, std::uint64_t seed) {
    std::map<int, int> moves;
    for (const int level : LevelsFrom(1)) moves[level] = project.ReadLevel(level).Moves;
    const auto plain = PlayAll("Measuring", project, moves, seed);
    const auto hard = PlayAll("Measuring the hard forms", project, project.ReadHardMoves(), seed);

    // Written before the judging, so the figures are there to look at when levels miss.
    project.Write("docs/levels.csv", ToCsv(plain));
    project.Write("docs/levels-hard.csv", ToCsv(hard));
    project.Write("docs/levels.svg", DrawPlot(RatesOf(plain), RatesOf(hard)));

    const bool plainIsGood =
        Judge("level", plain, [](int level) { return level <= LastGentleLevel ? GentleFloor : Floor; });
    // Judge stands on the left so that the hard forms are printed even when the plain ones have
    // failed.
    return Judge("hard form", hard, [](int) { return HardFloor; }) && plainIsGood;
}

}  // namespace levels
