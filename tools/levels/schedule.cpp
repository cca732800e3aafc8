#include "levels/schedule.h"

#include <numeric>

#include "engine/core/random.h"

namespace levels {

using engine::RandomSource;
using enum Feature;

namespace {

// A level has one feature of a role at most, except that two obstacles can share a board.
enum class Role { Obstacle, Floor, Traveller, Special, Colors, Nuisance };

struct Entry {
    Feature feature;
    Role role;
    int firstLevel;
    // How often it is drawn, against the others.
    int weight;
    bool isTarget = true;
};

// The closed tins are never drawn, for they come only in the levels below. They stand before the open tin, so that
// they never count as the newest.
constexpr auto Entries = std::to_array<Entry>({
    {Cookies, Role::Colors, 1, 5},
    {Waffles, Role::Floor, 6, 14},
    {LineBreakers, Role::Special, 8, 2},
    {Marshmallows, Role::Obstacle, 9, 6},
    {Sweets, Role::Traveller, 13, 8},
    {Fences, Role::Nuisance, 14, 3, false},
    {Bombs, Role::Special, 16, 2},
    {Rainbows, Role::Special, 19, 1},
    {Chocolate, Role::Obstacle, 20, 10},
    {ExtraMoves, Role::Nuisance, 24, 1, false},
    {Diagonals, Role::Special, 31, 1},
    {Cages, Role::Obstacle, 41, 7},
    {Ice, Role::Obstacle, 61, 8, false},
    {Gingerbread, Role::Traveller, 101, 6},
    {Grass, Role::Floor, 141, 9},
    {RockCandy, Role::Obstacle, 191, 8},
    {Pollution, Role::Obstacle, 301, 9},
    {Mouse, Role::Nuisance, 341, 6, false},
    {ClosedTins, Role::Obstacle, 371, 0, false},
    {Tin, Role::Obstacle, 371, 7, false},
});

// A closed tin is gone at the first hit and gives nothing, which needs no tutorial once the open tin has had one.
constexpr auto ClosedTinLevels = std::to_array({376, 393, 418, 442});

// By the level's last digit: a small tooth that peaks at 5 and a large one at 0, each followed by a rest.
constexpr std::array<float, 10> WinRates{0.39f, 0.80f, 0.73f, 0.65f, 0.56f, 0.46f, 0.78f, 0.68f, 0.58f, 0.49f};

// For so long after its tutorial, a feature is in every second level.
constexpr int PracticeLevels = 16;
// From here on an ordinary level may have a third feature.
constexpr int FirstRichLevel = 120;
// A tutorial wants room to play in.
constexpr int RoomyCells = 66;
constexpr int ShortestLength = 18, LongestLength = 30;

const Entry& EntryOf(Feature feature) {
    return *std::ranges::find(Entries, feature, &Entry::feature);
}

const Entry& Newest(int level) {
    return *std::find_if(Entries.rbegin(), Entries.rend(),
                         [&](const Entry& entry) { return entry.firstLevel <= level; });
}

RandomSource Stream(std::uint64_t seed, int first, int second) {
    return RandomSource(RandomSource(RandomSource(seed).Next() + first).Next() + second);
}

bool Fits(const Plan& plan, const Entry& entry) {
    const auto rivals =
        std::ranges::count(plan.features, entry.role, [](Feature other) { return EntryOf(other).role; });
    // Extra moves make a level's length less sure, which a peak cannot afford.
    if (entry.feature == ExtraMoves && WantedWinRate(plan.level) < 0.6f) return false;
    return entry.firstLevel <= plan.level && !plan.Has(entry.feature) &&
           rivals < (entry.role == Role::Obstacle ? 2 : 1);
}

void AddFeature(Plan& plan, RandomSource& random, bool (*isWanted)(const Entry&)) {
    std::vector<Feature> bag;
    for (const Entry& entry : Entries) {
        if (isWanted(entry) && Fits(plan, entry)) bag.insert(bag.end(), entry.weight, entry.feature);
    }
    plan.features.push_back(bag[random.Range(0, static_cast<int>(bag.size()))]);
}

void ChooseFeatures(Plan& plan, RandomSource& random) {
    const Entry& newest = Newest(plan.level);
    const int age = plan.level - newest.firstLevel;
    if (age <= PracticeLevels && age % 2 == 0) plan.features.push_back(newest.feature);
    if (std::ranges::count(ClosedTinLevels, plan.level) > 0) plan.features.push_back(ClosedTins);
    if (age == 0) {
        if (!newest.isTarget || newest.role == Role::Obstacle) plan.features.push_back(Cookies);
        return;
    }

    const auto has = [&](auto test) { return std::ranges::any_of(plan.features, test, EntryOf); };
    const int count =
        2 + (WantedWinRate(plan.level) < 0.5f) + (plan.level >= FirstRichLevel && random.Range(0, 2) == 0);
    if (!has(&Entry::isTarget)) AddFeature(plan, random, [](const Entry& entry) { return entry.isTarget; });
    // No board is left bare.
    constexpr auto dresses = [](const Entry& entry) {
        return entry.role == Role::Obstacle || entry.role == Role::Floor;
    };
    if (!has(dresses)) AddFeature(plan, random, dresses);
    while (std::ssize(plan.features) < count) AddFeature(plan, random, [](const Entry&) { return true; });
}

// The layouts come round in one shuffled order, so that each is as far as can be from its last use. A level that
// will not work on its own layout takes one from the far side of the round.
Layout ChooseLayout(std::span<const Layout> layouts, std::uint64_t seed, int level, int attempt) {
    constexpr int AttemptsPerLayout = 4, Stride = 37;
    const int count = static_cast<int>(layouts.size());
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    Stream(seed, 0, 0).Shuffle(order);

    int place = level + attempt / AttemptsPerLayout * Stride;
    const auto at = [&]() -> const Layout& { return layouts[order[place % count]]; };
    if (Newest(level).firstLevel == level) {
        while (at().Cells() - std::ssize(at().Marked("-")) < RoomyCells) place += Stride;
    }
    return at().mayFlip && level / count % 2 == 1 ? at().UpsideDown() : at();
}

int ChooseColors(const Plan& plan, RandomSource& random) {
    const auto free = plan.layout.Marked(".oO").size();
    if (plan.Has(Rainbows) || plan.Has(Diagonals)) return 4;
    if (Newest(plan.level).firstLevel == plan.level) return 5;
    if (random.Range(0, free < 50 ? 3 : 10) == 0) return 4;
    return free >= 62 && random.Range(0, 5) == 0 ? 6 : 5;
}

}  // namespace

std::vector<int> LevelsFrom(int first) {
    std::vector<int> numbers(LastLevel - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

bool Plan::Has(Feature feature) const {
    return std::ranges::count(features, feature) > 0;
}

Plan PlanLevel(std::span<const Layout> layouts, std::uint64_t seed, int level, int attempt) {
    RandomSource random = Stream(seed, level, attempt);
    Plan plan{level, ChooseLayout(layouts, seed, level, attempt)};
    ChooseFeatures(plan, random);
    std::ranges::sort(plan.features);
    plan.colors = ChooseColors(plan, random);
    plan.length = random.Range(ShortestLength, LongestLength + 1);
    plan.seed = random.Next();
    return plan;
}

float WantedWinRate(int level) {
    return WinRates[level % WinRates.size()];
}

}  // namespace levels
