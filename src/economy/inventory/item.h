// The kinds of thing that the player can hold, and an amount of one of them: a reward, a price, a pack's content.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/assets/value.h"
#include "framework/json/json.h"

namespace economy {

// Tables and text keys hold the numbers, and saved games the names.
enum class ItemType {
    None = -1,
    Coin = 101,
    Diamond = 102,
    CatFood = 201,
    Cleanser = 202,
    Drug = 203,
    CatTeaser = 204,
    Prop_Bomb = 300,
    Hammer = 301,
    ClearHorizontal = 302,
    ClearVertical = 303,
    ClearCross = 304,
    Rainbow = 305,
    Bomb = 306,
    AddMoves = 307,
    Refresh = 308,
    MovePoint = 401,  // Stars.
    Energy = 501,     // As a reward, seconds of free energy. The player's energy is StrengthService's, not a count.
    FreeStrengthOneHour = 502,
};

// Every kind but None, in ascending order.
constexpr auto EnumNames(ItemType) {
    using enum ItemType;
    return std::to_array<engine::EnumName<ItemType>>({
        {"Coin", Coin},
        {"Diamond", Diamond},
        {"CatFood", CatFood},
        {"Cleanser", Cleanser},
        {"Drug", Drug},
        {"CatTeaser", CatTeaser},
        {"Prop_Bomb", Prop_Bomb},
        {"Hammer", Hammer},
        {"ClearHorizontal", ClearHorizontal},
        {"ClearVertical", ClearVertical},
        {"ClearCross", ClearCross},
        {"Rainbow", Rainbow},
        {"Bomb", Bomb},
        {"AddMoves", AddMoves},
        {"Refresh", Refresh},
        {"MovePoint", MovePoint},
        {"Energy", Energy},
        {"FreeStrengthOneHour", FreeStrengthOneHour},
    });
}

// Check a number from outside the game with this before crediting it.
constexpr bool IsItemKind(ItemType type) {
    return std::ranges::any_of(EnumNames(type), [&](const auto& kind) { return kind.value == type; });
}

// The most of one kind that a pack, a price or a reward may hold: the biggest in the game holds 7,000 diamonds.
constexpr int MostInAPack = 100'000;

// A kind that the inventory counts. Energy is not: it is paid in time.
constexpr bool IsCountable(int kind) {
    const auto type = static_cast<ItemType>(kind);
    return IsItemKind(type) && type < ItemType::Energy;
}

struct Item {
    Item() = default;
    Item(ItemType type, int amount) : Type(type), Amount(amount) {}
    Item(int itemId, int amount) : Item(static_cast<ItemType>(itemId), amount) {}
    // From "ItemId" and "Amount", both required.
    explicit Item(const framework::JToken& data);
    virtual ~Item() = default;

    // From a table's two cells "kind,kind,..." and "amount,amount,...". Throws when an amount is missing.
    static std::vector<Item> ListOf(const framework::JToken& kinds, const framework::JToken& amounts);

    static std::string GetName(ItemType type);
    static std::string GetTip(const Item& item) { return GetTip(item.Type, item.Amount); }
    static std::string GetTip(ItemType type, int amount);
    static std::string NotEnoughTip(ItemType type);

    std::string Name() const { return GetName(Type); }
    // The amount with the currency's name, as every confirmation of a purchase puts it.
    std::string CostText() const;
    std::string Desc() const;
    int NowAmount() const;
    bool IsEnough() const { return NowAmount() >= Amount; }

    // Credits it to the player; a negative amount is a deduction.
    virtual void GetThis() const;

    bool operator==(const Item&) const = default;

    ItemType Type = ItemType::None;
    int Amount = 0;
};

}  // namespace economy
