// One goal of a level.
#pragma once

#include "match3/pieces/item_type.h"

namespace match3 {

// Level files hold these numbers. Nothing ever counts for None or Score.
enum class TargetType {
    None,
    Score,
    Cookie,
    Marshmallow,
    Waffle,
    Collectible,
    ColumnRowBreaker,
    BombBreaker,
    XBreaker,
    Cage,
    Rainbow,
    Gingerbread,
    Chocolate,
    RockCandy,
    Grass,
    Pollution,
};

struct LevelTarget {
    // Cookies and collectibles are counted by colour; every other kind passes 0.
    bool Accepts(match3::TargetType type, int color) const {
        return TargetType == type && (color <= 0 || TargetColor == color);
    }
    bool operator==(const LevelTarget&) const = default;

    match3::TargetType TargetType = match3::TargetType::None;
    int TargetAmount = 0;
    int TargetColor = 0;
};

// What a hit on a piece of this kind counts for. Collectibles count at their exits instead.
constexpr TargetType TargetOf(ItemType type) {
    if (kind::IsCookie(type)) return TargetType::Cookie;
    if (kind::IsGingerbread(type)) return TargetType::Gingerbread;
    if (kind::IsMarshmallow(type)) return TargetType::Marshmallow;
    if (kind::IsPollution(type)) return TargetType::Pollution;
    if (kind::IsChocolate(type)) return TargetType::Chocolate;
    if (kind::IsColRowBreaker(type)) return TargetType::ColumnRowBreaker;
    if (kind::IsBombBreaker(type)) return TargetType::BombBreaker;
    if (kind::IsXBreaker(type)) return TargetType::XBreaker;
    if (kind::IsRainbow(type)) return TargetType::Rainbow;
    if (kind::IsRockCandy(type)) return TargetType::RockCandy;
    return TargetType::None;
}

}  // namespace match3
