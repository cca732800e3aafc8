/*
 * Checks what the rules for single members cannot: that KeyCount fits the row's place, and that an
 * award's kind, count and seconds fit together.
 */
#include "economy/pass/pass_tables.h"

#include "economy/pass/passport_service.h"

namespace economy::tables {

namespace {

// Free energy is the one thing given only in time.
constexpr int MostAwardSeconds = 7 * 24 * 3600;

}  // namespace

void CheckPassRow(const framework::RowCheck& row) {
    // If KeysPerRow were 10, the rows would have to read 10, 20, 30 and so on. The ladder's fill
    // bar counts on these even steps.
    const int keys = (row.Position() + 1) * PassportService::KeysPerRow;
    if (row.Int("KeyCount") != keys) row.Fail("KeyCount", fmt::format("must be {}", keys));
    for (const char* track : {"NormalAward", "AdvanceAward"}) {
        const std::optional<std::vector<int>> award = row.List(track);
        // PassMembers already demands three numbers; skipping a bad list here keeps the indexing
        // below inside it.
        if (!award || award->size() != 3) continue;
        const int kind = (*award)[0], count = (*award)[1], seconds = (*award)[2];
        const bool isEnergy = kind == static_cast<int>(ItemType::Energy);
        if (!IsCountable(kind) && !isEnergy) row.Fail(track, fmt::format("there is no item {}", kind));
        // With seconds the count is not looked at: a count of 0 passes beside 3600 seconds and
        // fails beside 0. Energy without seconds fails whatever its count.
        if (seconds > 0) {
            if (seconds > MostAwardSeconds) row.Fail(track, fmt::format("{} seconds is too long", seconds));
        } else if (isEnergy || count < 1 || count > MostInAPack) {
            row.Fail(track, fmt::format("a count must be 1 to {}, not {}", MostInAPack, count));
        }
    }
}

}  // namespace economy::tables
