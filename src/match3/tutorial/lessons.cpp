/*
 * Boils each level's layers down to a sorted list of names without repeats and holds those names
 * against a table of lessons. CheckLessons notes the level where each name first turns up, then
 * compares both ways: from what is laid to the lessons, and from the lessons to what is laid.
 * Names are the only link between the table and the levels, while LevelHelper supplies the step
 * counts.
 */
#include "match3/tutorial/lessons.h"

#include <algorithm>
#include <map>

#include "match3/level/level_loader.h"
#include "match3/tutorial/level_helper.h"

namespace match3 {
namespace {

// Each name must match one from KindOf or LaidKinds to the letter, or CheckLessons takes the kind
// for untaught. Each level needs its steps in LevelHelper too.
constexpr Lesson Taught[] = {
    {"arrow biscuit", 2, false},
    {"bomb biscuit", 3, false},
    {"cross biscuit", 3, false},
    {"rainbow swirl", 4, false},
    {"waffle", 7},
    {"marshmallow", 9},
    {"cupcake", 13},
    {"fence", 14},
    {"chocolate", 20},
    {"five extra moves", 24},
    {"cage", 41},
    {"ice", 61},
    {"gingerbread man", 101},
    {"grass", 141},
    {"rock candy", 191},
    {"sour batter", 301},
    {"mouse", 341},
    {"biscuit tin", 371},
    {"closed tin", 376},
};

std::string_view KindOf(ItemType type) {
    using namespace kind;
    if (IsColRowBreaker(type)) return "arrow biscuit";
    if (IsBombBreaker(type)) return "bomb biscuit";
    if (IsXBreaker(type)) return "cross biscuit";
    if (IsRainbow(type)) return "rainbow swirl";
    if (IsMarshmallow(type)) return "marshmallow";
    // The random kind is numbered 28, just before the family's first at 29, so IsGingerbread
    // misses it and it needs its own test. RockCandyRandom, 41 before 42, is the same.
    if (IsGingerbread(type) || type == ItemType::GingerbreadRandom) return "gingerbread man";
    if (IsChocolate(type)) return "chocolate";
    if (IsRockCandy(type) || type == ItemType::RockCandyRandom) return "rock candy";
    if (IsCollectible(type)) return "cupcake";
    if (IsPest(type)) return "mouse";
    if (IsPollution(type)) return "sour batter";
    // Must come before IsMagicBox, which is true of MagicBox3 as well.
    if (type == ItemType::MagicBox3) return "biscuit tin";
    if (IsMagicBox(type)) return "closed tin";
    if (type == ItemType::Add5Moves) return "five extra moves";
    return {};
}

template <typename Layer>
bool Lays(const std::vector<Layer>& layer) {
    return std::ranges::any_of(layer, [](Layer laid) { return laid != Layer::None; });
}

}  // namespace

std::vector<std::string_view> LaidKinds(const LevelLoader& level) {
    std::vector<std::string_view> kinds;
    for (const ItemType piece : level.ItemLayerData) kinds.push_back(KindOf(piece));
    const std::pair<bool, std::string_view> layers[] = {
        {Lays(level.WaffleLayerData), "waffle"}, {Lays(level.FloorLayerData), "grass"},
        {Lays(level.FreezeLayerData), "ice"},    {Lays(level.CageLayerData), "cage"},
        {Lays(level.FenceLayerData), "fence"},
    };
    for (const auto& [lays, kind] : layers) {
        if (lays) kinds.push_back(kind);
    }
    // unique drops only equal neighbours, so the names have to be sorted first.
    std::ranges::sort(kinds);
    const auto [from, to] = std::ranges::unique(kinds);
    kinds.erase(from, to);
    std::erase(kinds, std::string_view{});
    return kinds;
}

std::span<const Lesson> Lessons() {
    return Taught;
}

std::vector<std::string> CheckLessons(std::span<const LevelLoader> levels, std::span<const Lesson> lessons) {
    std::vector<std::string> faults;
    std::map<std::string_view, int> firstLaid;
    for (const LevelLoader& level : levels) {
        // emplace keeps an entry that is already there, so this records the lowest level only
        // while the levels come in ascending order.
        for (const std::string_view kind : LaidKinds(level)) firstLaid.emplace(kind, level.Level);
    }
    for (const auto& [kind, first] : firstLaid) {
        const auto lesson = std::ranges::find(lessons, kind, &Lesson::kind);
        if (lesson == lessons.end()) {
            faults.push_back(
                fmt::format("data/Levels/{}.json: it lays the first {}, which no tutorial teaches", first, kind));
        } else if (first < lesson->level) {
            faults.push_back(
                fmt::format("data/Levels/{}.json: it lays the first {}, which only level {}'s tutorial teaches", first,
                            kind, lesson->level));
        }
    }
    for (const Lesson& lesson : lessons) {
        const auto laid = firstLaid.find(lesson.kind);
        // When only some levels are passed in, a lesson whose own level is not among them is not
        // blamed for a kind that was never seen.
        const bool isInSet = std::ranges::count(levels, lesson.level, &LevelLoader::Level) > 0;
        if (LevelHelper::StepCount(lesson.level) == 0) {
            faults.push_back(
                fmt::format("data/Levels/{}.json: it has no tutorial to teach the {}", lesson.level, lesson.kind));
        } else if (lesson.isLit && isInSet && (laid == firstLaid.end() || laid->second > lesson.level)) {
            // With the fence taught on level 14, a first fence on 20 ends up here, one on 12 was
            // reported by the loop above, and one on 14 passes both.
            faults.push_back(fmt::format("data/Levels/{}.json: its tutorial shows the {}, which it does not lay",
                                         lesson.level, lesson.kind));
        }
    }
    return faults;
}

}  // namespace match3
