/*
 * Builds the table that turns an ItemType into the name used in level files, and hands it out by
 * reference. Single pieces are named one by one, while families get their names from a colour word
 * or a number. The reader searches this table by name and takes the position found as the type.
 */
#include "match3/level/level_names.h"

#include <fmt/format.h>

namespace match3 {
namespace {

std::array<std::string, ItemTypeCount> MakeItemNames() {
    // Types that get no name below keep an empty text.
    std::array<std::string, ItemTypeCount> names;
    const auto name = [&](ItemType type, std::string text) { names[static_cast<int>(type)] = std::move(text); };
    const auto byColor = [&](kind::Family family, std::string_view suffix) {
        // Families count from 1 and the words from 0, hence the shift.
        for (int c = 1; c <= family.size; ++c) name(family(c), fmt::format("{}{}", ColorWords[c - 1], suffix));
    };
    const auto byNumber = [&](kind::Family family, std::string_view stem) {
        for (int n = 1; n <= family.size; ++n) name(family(n), fmt::format("{}_{}", stem, n));
    };

    name(ItemType::CookieRandom, "random_item");
    name(ItemType::CookieRainbow, "rainbow");
    name(ItemType::Marshmallow, "marshmallow");
    name(ItemType::GingerbreadRandom, "generic_gingerbread");
    name(ItemType::RockCandyRandom, "generic_rock_candy");
    name(ItemType::Pest, "pest");
    name(ItemType::Pollution, "pollution");
    name(ItemType::Add5Moves, "add_5moves");
    byColor(kind::Cookie, "");
    byColor(kind::ColumnBreaker, "_column_breaker");
    byColor(kind::RowBreaker, "_row_breaker");
    byColor(kind::BombBreaker, "_bomb_breaker");
    byColor(kind::XBreaker, "_x_breaker");
    byColor(kind::Gingerbread, "_gingerbread");
    byColor(kind::RockCandy, "_rock_candy");
    byNumber(kind::Chocolate, "chocolate");
    byNumber(kind::Collectible, "collectible");
    byNumber(kind::MagicBox, "magicbox");
    return names;
}

}  // namespace

const std::array<std::string, ItemTypeCount>& ItemNames() {
    // Made at the first call and kept until the program ends, so the reference stays valid.
    static const auto names = MakeItemNames();
    return names;
}

}  // namespace match3
