#include "levels/tuner.h"

#include <stdexcept>
#include <utility>

#include "levels/dealer.h"
#include "levels/level_writer.h"
#include "match3/level/level_check.h"
#include "playtest/bot/bare_board.h"

namespace levels {

using namespace match3;

namespace {

constexpr int AmpleMoves = MostMoves + 2;
constexpr int MostProbes = 3, ProbePlays = 10, BatchPlays = 10;
// A peak is played more, since a wrong figure there would make a wall.
constexpr int Plays = 100, PeakPlays = 250;
constexpr float LightestLoad = 0.45f, HeaviestLoad = 2.2f;
// A probe is rough, so it must land well inside the limits.
constexpr int FewestProbedMoves = 17, MostProbedMoves = 33;
constexpr int MostRegenerationsPercent = 2;
// A level that takes so many times longer with bad luck than with good is a lottery.
constexpr float WidestSpread = 2.1f;

// Games with ample moves. How many each took tells the win rate for any smaller number.
class Trial {
public:
    explicit Trial(LevelLoader tried) : level(std::move(tried)) {}

    void PlayUpTo(int plays) {
        while (Count() < plays) {
            const playtest::LevelResult result =
                playtest::PlayLevel(level, FirstTuningSeed + level.Level * 1000 + Count());
            // By what is left, so that extra moves picked up on the way are not counted.
            const int taken = result.won ? level.Moves - result.movesLeft : AmpleMoves + 1;
            needed.insert(std::ranges::upper_bound(needed, taken), taken);
            regenerated += result.regenerations > 0;
        }
    }

    int Count() const { return static_cast<int>(needed.size()); }
    // The moves whose win rate is nearest.
    int MovesFor(float winRate) const {
        const int enough = needed[static_cast<int>(winRate * static_cast<float>(Count()))];
        return winRate - WinRate(enough - 1) < WinRate(enough) - winRate ? enough - 1 : enough;
    }
    bool IsCramped(int plays) const {
        return regenerated * 100 > std::min(plays, Count() + 40) * MostRegenerationsPercent;
    }
    bool IsLottery() const {
        return static_cast<float>(MovesFor(0.8f)) > WidestSpread * static_cast<float>(MovesFor(0.2f));
    }

    LevelLoader level;

private:
    float WinRate(int moves) const {
        return static_cast<float>(std::ranges::upper_bound(needed, moves) - needed.begin()) /
               static_cast<float>(Count());
    }

    std::vector<int> needed;
    int regenerated = 0;
};

// By way of its file, so that the bot plays just what the player will.
std::optional<LevelLoader> DealWinnable(const Plan& plan, float load) {
    try {
        LevelLoader dealt = Deal(plan, load);
        dealt.Moves = AmpleMoves;
        LevelLoader level = LevelLoader::Parse(plan.level, ToJson(dealt));
        CheckWinnable(level);
        return level;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::optional<Trial> FindLoad(const Plan& plan) {
    float load = 1;
    for (int probe = 0; probe < MostProbes; ++probe) {
        std::optional<LevelLoader> level = DealWinnable(plan, load);
        if (!level) break;
        Trial trial(*std::move(level));
        trial.PlayUpTo(ProbePlays);
        if (trial.IsCramped(Plays)) break;
        const int moves = trial.MovesFor(WantedWinRate(plan.level));
        if (moves >= FewestProbedMoves && moves <= MostProbedMoves) return trial;

        const float scale = static_cast<float>(plan.length) / static_cast<float>(std::max(moves, 1));
        const float next = std::clamp(load * scale, LightestLoad, HeaviestLoad);
        if (std::exchange(load, next) == next) break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TunedLevel> Tune(const Plan& plan) {
    std::optional<Trial> trial = FindLoad(plan);
    if (!trial) return std::nullopt;
    const bool isPeak = HasHardForm(plan.level);
    for (const int plays = isPeak ? PeakPlays : Plays; trial->Count() < plays;) {
        trial->PlayUpTo(trial->Count() + BatchPlays);
        if (trial->IsCramped(plays)) return std::nullopt;
    }

    const int moves = trial->MovesFor(WantedWinRate(plan.level));
    const int hardMoves = isPeak ? std::min(moves - 1, trial->MovesFor(HardWinRate)) : 0;
    if (trial->IsLottery() || moves > MostMoves || (isPeak ? hardMoves : moves) < FewestMoves) return std::nullopt;
    trial->level.Moves = moves;
    return TunedLevel{std::move(trial->level), hardMoves};
}

}  // namespace levels
