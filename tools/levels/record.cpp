#include <stdexcept>

#include "levels/commands.h"
#include "levels/workers.h"
#include "playtest/bot/bare_board.h"
#include "playtest/bot/recorded_win.h"

namespace levels {
namespace {

using playtest::RecordedWin;

constexpr std::uint64_t FewestTries = 6, MostTries = 100;

// The shortest of a few, since the tests pay for every move.
RecordedWin FindWin(const match3::LevelLoader& level) {
    std::optional<RecordedWin> best;
    for (std::uint64_t seed = 1; seed <= (best ? FewestTries : MostTries); ++seed) {
        const playtest::LevelResult result = playtest::PlayLevel(level, seed);
        if (result.won && (!best || result.moves.size() < best->moves.size()))
            best = RecordedWin{level.Level, seed, result.moves};
    }
    if (!best) throw std::runtime_error("the bot cannot win it");
    return *best;
}

}  // namespace

void Record(const Project& project) {
    const std::map<int, int> hardMoves = project.ReadHardMoves();
    const auto lines = ForEachLevel("Recording", LevelsFrom(1), [&](int number) {
        match3::LevelLoader level = project.ReadLevel(number);
        // A win of the hard form is one of the plain form too.
        if (hardMoves.contains(number)) level.Moves = hardMoves.at(number);
        return FindWin(level).ToString();
    });
    std::string text;
    for (const auto& [level, line] : lines) text += line + '\n';
    project.Write(RecordedWin::File, text);
}

}  // namespace levels
