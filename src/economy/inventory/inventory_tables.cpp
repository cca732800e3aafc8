/*
 * Checks a row of the balance table by the rule that belongs to its key, since the kind and range
 * of the value differ from one setting to the next.
 */
#include "economy/inventory/inventory_tables.h"

#include "framework/common/utils.h"

namespace economy::tables {

void CheckSetting(const framework::RowCheck& row) {
    const std::string key = row.Json["Key"].OptString();
    const auto found = std::ranges::find(Settings, key, &std::pair<std::string_view, Member>::first);
    // A key without a rule passes with its value unchecked.
    if (found == std::end(Settings)) return;
    Member value = found->second;
    // The rules in Settings carry no member name, because every value sits under "Value"; the copy
    // receives it here.
    value.name = "Value";
    row.Apply(value);
    // Kind and amount, twice.
    if (value.kind != Kind::IntList) return;
    if (const std::optional<std::vector<int>> offer = row.List("Value")) {
        // Steps over the amounts: in 101,5,301,2 it tests 101 and 301.
        for (std::size_t i = 0; i < offer->size(); i += 2) {
            if (!IsCountable((*offer)[i])) row.Fail("Value", fmt::format("there is no item {}", (*offer)[i]));
        }
    }
}

}  // namespace economy::tables
