// The kinds of piece, and what follows from a kind alone.
#pragma once

#include <array>
#include <string_view>

namespace match3 {

// The arithmetic below relies on these numbers.
// clang-format off
enum class ItemType {
    None = 0, CookieRandom, CookieRainbow,
    Cookie1 = 3, Cookie1ColumnBreaker, Cookie1RowBreaker, Cookie1BombBreaker,
    Cookie2 = 7, Cookie2ColumnBreaker, Cookie2RowBreaker, Cookie2BombBreaker,
    Cookie3 = 11, Cookie3ColumnBreaker, Cookie3RowBreaker, Cookie3BombBreaker,
    Cookie4 = 15, Cookie4ColumnBreaker, Cookie4RowBreaker, Cookie4BombBreaker,
    Cookie5 = 19, Cookie5ColumnBreaker, Cookie5RowBreaker, Cookie5BombBreaker,
    Cookie6 = 23, Cookie6ColumnBreaker, Cookie6RowBreaker, Cookie6BombBreaker,
    Marshmallow = 27,
    GingerbreadRandom = 28, Gingerbread1, Gingerbread2, Gingerbread3, Gingerbread4, Gingerbread5, Gingerbread6,
    Chocolate1Layer = 35, Chocolate2Layer, Chocolate3Layer, Chocolate4Layer, Chocolate5Layer, Chocolate6Layer,
    RockCandyRandom = 41, RockCandy1, RockCandy2, RockCandy3, RockCandy4, RockCandy5, RockCandy6,
    Cookie1XBreaker = 48, Cookie2XBreaker, Cookie3XBreaker, Cookie4XBreaker, Cookie5XBreaker, Cookie6XBreaker,
    Collectible1 = 54, Collectible2, Collectible3, Collectible4, Collectible5, Collectible6, Collectible7,
    Collectible8 = 61, Collectible9, Collectible10, Collectible11, Collectible12, Collectible13, Collectible14,
    Collectible15 = 68, Collectible16, Collectible17, Collectible18, Collectible19, Collectible20,
    Pest = 74, Pollution, MagicBox1, MagicBox2, MagicBox3, Add5Moves,
};
// clang-format on

// Colours count from 1 in this order; 0 is no colour.
inline constexpr std::array<std::string_view, 6> ColorWords{"blue", "green", "orange", "purple", "red", "yellow"};
inline constexpr int ColorCount = ColorWords.size();
inline constexpr int CollectibleCount = 20;

namespace kind {

// Kinds that differ only in a number, which counts from 1: a colour, a count of layers, a picture.
struct Family {
    ItemType first;
    int size;
    int stride = 1;

    // None for a number that the family does not have.
    constexpr ItemType operator()(int number) const {
        return number < 1 || number > size ? ItemType::None : ItemType(static_cast<int>(first) + (number - 1) * stride);
    }
    // 0 for a kind of another family.
    constexpr int NumberOf(ItemType type) const {
        const int offset = static_cast<int>(type) - static_cast<int>(first);
        return offset >= 0 && offset < size * stride && offset % stride == 0 ? offset / stride + 1 : 0;
    }
    constexpr bool Has(ItemType type) const { return NumberOf(type) != 0; }
};

inline constexpr Family Cookie{ItemType::Cookie1, ColorCount, 4};
inline constexpr Family ColumnBreaker{ItemType::Cookie1ColumnBreaker, ColorCount, 4};
inline constexpr Family RowBreaker{ItemType::Cookie1RowBreaker, ColorCount, 4};
inline constexpr Family BombBreaker{ItemType::Cookie1BombBreaker, ColorCount, 4};
inline constexpr Family XBreaker{ItemType::Cookie1XBreaker, ColorCount};
inline constexpr Family Gingerbread{ItemType::Gingerbread1, ColorCount};
inline constexpr Family RockCandy{ItemType::RockCandy1, ColorCount};
inline constexpr Family Chocolate{ItemType::Chocolate1Layer, 6};
inline constexpr Family Collectible{ItemType::Collectible1, CollectibleCount};
inline constexpr Family MagicBox{ItemType::MagicBox1, 3};

// clang-format off
constexpr bool IsCookie(ItemType type) { return Cookie.Has(type); }
constexpr bool IsColumnBreaker(ItemType type) { return ColumnBreaker.Has(type); }
constexpr bool IsRowBreaker(ItemType type) { return RowBreaker.Has(type); }
constexpr bool IsColRowBreaker(ItemType type) { return IsColumnBreaker(type) || IsRowBreaker(type); }
constexpr bool IsBombBreaker(ItemType type) { return BombBreaker.Has(type); }
constexpr bool IsXBreaker(ItemType type) { return XBreaker.Has(type); }
constexpr bool IsBreaker(ItemType type) { return IsColRowBreaker(type) || IsBombBreaker(type) || IsXBreaker(type); }
constexpr bool IsRainbow(ItemType type) { return type == ItemType::CookieRainbow; }
constexpr bool IsSpecial(ItemType type) { return IsBreaker(type) || IsRainbow(type); }
constexpr bool IsMarshmallow(ItemType type) { return type == ItemType::Marshmallow; }
constexpr bool IsGingerbread(ItemType type) { return Gingerbread.Has(type); }
constexpr bool IsChocolate(ItemType type) { return Chocolate.Has(type); }
constexpr bool IsRockCandy(ItemType type) { return RockCandy.Has(type); }
constexpr bool IsCollectible(ItemType type) { return Collectible.Has(type); }
constexpr bool IsPest(ItemType type) { return type == ItemType::Pest; }
constexpr bool IsPollution(ItemType type) { return type == ItemType::Pollution; }
constexpr bool IsMagicBox(ItemType type) { return MagicBox.Has(type); }
// clang-format on

// A plain cookie or a special: what pests eat, pollution spreads to and waffles break under.
constexpr bool IsBiscuit(ItemType type) {
    return IsCookie(type) || IsSpecial(type);
}

// Neither falls nor can be swapped.
constexpr bool IsFixed(ItemType type) {
    return IsChocolate(type) || IsRockCandy(type) || IsPest(type) || IsPollution(type) || IsMagicBox(type) ||
           type == ItemType::Add5Moves;
}

constexpr bool IsMatchable(ItemType type) {
    return IsCookie(type) || IsBreaker(type) || IsGingerbread(type);
}

constexpr bool IsDestroyable(ItemType type) {
    return !IsCollectible(type) && !IsPest(type);
}

// Whether a biscuit of that colour, destroyed next to it, hits a piece of this kind.
constexpr bool IsHitByNeighbor(ItemType type, int neighborColor) {
    if (IsRockCandy(type)) return RockCandy.NumberOf(type) == neighborColor;
    return IsMarshmallow(type) || (IsFixed(type) && !IsPest(type));
}

// Whether swapping these two is a move even when it makes no line.
constexpr bool IsSpecialPair(ItemType a, ItemType b) {
    return (IsRainbow(a) && IsBiscuit(b)) || (IsRainbow(b) && IsBiscuit(a)) || (IsBreaker(a) && IsBreaker(b));
}

// The colour of a plain cookie or a breaker; 0 for any other kind.
constexpr int CookieColor(ItemType type) {
    return Cookie.NumberOf(type) + ColumnBreaker.NumberOf(type) + RowBreaker.NumberOf(type) +
           BombBreaker.NumberOf(type) + XBreaker.NumberOf(type);
}

// The colour that a piece of this kind carries. A collectible carries its number.
constexpr int ColorOf(ItemType type) {
    return CookieColor(type) + Gingerbread.NumberOf(type) + RockCandy.NumberOf(type) + Collectible.NumberOf(type);
}

// These give None unless `type` is a plain cookie or a breaker.
// clang-format off
constexpr ItemType GetCookie(ItemType type) { return Cookie(CookieColor(type)); }
constexpr ItemType GetColumnBreaker(ItemType type) { return ColumnBreaker(CookieColor(type)); }
constexpr ItemType GetRowBreaker(ItemType type) { return RowBreaker(CookieColor(type)); }
constexpr ItemType GetBombBreaker(ItemType type) { return BombBreaker(CookieColor(type)); }
constexpr ItemType GetXBreaker(ItemType type) { return XBreaker(CookieColor(type)); }
// clang-format on

}  // namespace kind
}  // namespace match3
