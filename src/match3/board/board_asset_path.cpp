/*
 * Turns kinds, colours and layer counts into template paths by joining fixed folders and names.
 * The path functions only build text and do not check that a template exists; TemplatePicture does
 * the lookup and logs a failure. An empty path means that there is nothing to show, and is passed
 * along without an error.
 */
#include "match3/board/board_asset_path.h"

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "match3/level/level_names.h"

namespace match3 {
namespace {

using Path = BoardAssetPath::Path;

// Indexed by colour number less one, so the order is that of the numbers and ColorCount must not
// exceed the length.
constexpr std::array ColorTitles{"Blue", "Green", "Orange", "Purple", "Red", "Yellow"};

int ColorOrBlue(int color) {
    return color >= 1 && color <= ColorCount ? color : 1;
}

Path ColoredEffect(std::string_view name, int color) {
    // Colour 3 reads index 2, so "Explosion" becomes "Effects/Explosion (Orange)"; colour 0
    // becomes blue.
    return fmt::format("Effects/{} ({})", name, ColorTitles[ColorOrBlue(color) - 1]);
}

Path InItems(std::string_view name) {
    return fmt::format("Prefabs/Items/{}", name);
}

Path Numbered(std::string_view stem, int number) {
    return fmt::format("Prefabs/Items/{}_{}", stem, number);
}

}  // namespace

Path BoardAssetPath::Waffle(int layers) {
    return Numbered("waffle", layers);
}

Path BoardAssetPath::Freeze(int layers) {
    return Numbered("freeze", layers);
}

Path BoardAssetPath::Cage(int layers) {
    return Numbered("cage", layers);
}

Path BoardAssetPath::Fence(FenceType side) {
    // The side's enum value is the index, so FenceNames must keep the order of FenceType. None is
    // replaced by Top before the lookup.
    return InItems(FenceNames[static_cast<int>(side == FenceType::None ? FenceType::Top : side)]);
}

Path BoardAssetPath::Piece(ItemType type) {
    using enum ItemType;
    // Tested first, so that none of these reaches the name lookup below and comes back with a
    // path.
    if (type == None || type == CookieRandom || type == GingerbreadRandom || type == RockCandyRandom) return {};
    // These two families are named by colour number rather than by the name table: gingerbread of
    // colour 2 is "Prefabs/Items/gingerbread_2".
    if (kind::IsGingerbread(type)) return Numbered("gingerbread", kind::ColorOf(type));
    if (kind::IsRockCandy(type)) return Numbered("rock_candy", kind::ColorOf(type));
    // The table is read by enum value and must keep the order of ItemType.
    const std::string& name = ItemNames()[static_cast<int>(type)];
    return kind::IsBiscuit(type) ? "Prefabs/Cookies/" + name : InItems(name);
}

Path BoardAssetPath::Target(const LevelTarget& target) {
    // Only cookies and collectibles look at the target's colour. A cookie falls back to blue,
    // while a collectible's number is passed on as it is. The other targets with a picture use one
    // for the whole family, such as a single layer for waffles and cages.
    switch (target.TargetType) {
        case TargetType::Cookie: return Piece(kind::Cookie(ColorOrBlue(target.TargetColor)));
        case TargetType::Marshmallow: return Piece(ItemType::Marshmallow);
        case TargetType::Waffle: return Waffle(1);
        case TargetType::Collectible: return Piece(kind::Collectible(target.TargetColor));
        case TargetType::ColumnRowBreaker: return InItems("column_row_breaker");
        case TargetType::BombBreaker: return InItems("generic_bomb_breaker");
        case TargetType::XBreaker: return InItems("generic_x_breaker");
        case TargetType::Cage: return Cage(1);
        case TargetType::Rainbow: return Piece(ItemType::CookieRainbow);
        case TargetType::Gingerbread: return InItems("gingerbread_generic");
        case TargetType::Chocolate: return Piece(ItemType::Chocolate1Layer);
        case TargetType::RockCandy: return InItems("rock_candy_generic");
        case TargetType::Grass: return Grass();
        case TargetType::Pollution: return Piece(ItemType::Pollution);
        case TargetType::None:
        case TargetType::Score: break;
    }
    return {};
}

Path BoardAssetPath::CookieExplosion(int color) {
    return ColoredEffect("Cookie Explosion", color);
}

Path BoardAssetPath::BreakerExplosion(int color) {
    return ColoredEffect("Explosion", color);
}

Path BoardAssetPath::ColRowBreaker(int color) {
    return ColoredEffect("Striped", color);
}

Path BoardAssetPath::ColumnBreakerAnimation(int color) {
    return fmt::format("StripeAnim/StripeAnim{}", ColorOrBlue(color));
}

Path BoardAssetPath::BigColumnBreakerAnimation(int color) {
    return fmt::format("StripeAnim/BigStripeAnim{}", ColorOrBlue(color));
}

Path BoardAssetPath::GetSpecialTextPath(SpecialTextType textType) {
    constexpr std::array Names{"Great", "Amazing", "Excellent", "Plus5Moves", "NoMatches"};
    // The names stand in the order of the enum's values. A value beyond the list makes `at` throw
    // instead of reading past the end.
    return fmt::format("SpecialText/{}", Names.at(static_cast<std::size_t>(textType)));
}

Path BoardAssetPath::LevelStep(int level, int step) {
    return fmt::format("LevelHelps/Level{}Step{}", level, step);
}

Path BoardAssetPath::LevelBegin(int level) {
    return fmt::format("LevelHelps/BeginLevel{}", level);
}

engine::Sprite TemplatePicture(std::string_view path) {
    // Piece and Target return an empty path as a normal answer, so it is not logged.
    if (path.empty()) return {};
    const engine::Template* source = engine::Assets::FindTemplate(path);
    // A missing template and a template without a sprite renderer end alike, in the log line and
    // an empty sprite.
    if (const auto* picture = source ? source->Peek<engine::SpriteRenderer>() : nullptr) return picture->sprite;
    engine::Log::Error("There is no picture at \"{}\"", path);
    return {};
}

}  // namespace match3
