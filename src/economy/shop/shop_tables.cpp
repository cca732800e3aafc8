/*
 * Walks the item kinds from first to last, both included, and throws a ContentError that names the
 * lowest kind without a row.
 */
#include "economy/shop/shop_tables.h"

namespace economy::tables {

void RequireEveryKind(const framework::JToken& rows, ItemType first, ItemType last) {
    for (int kind = static_cast<int>(first); kind <= static_cast<int>(last); ++kind) {
        if (std::ranges::none_of(rows, [&](const framework::JToken& row) { return row["BuyItemId"].OptInt() == kind; }))
            throw engine::ContentError(fmt::format("there is no row for item {}", kind));
    }
}

}  // namespace economy::tables
