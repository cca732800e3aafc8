/*
 * Checks a row of the offline product table beyond what its plain member rules can say.
 * CheckProduct tests the prices and the product type, applies the members which that type needs,
 * and adds a further set for timed gifts. IsGoodsKind serves the payload rule, which asks it about
 * the kinds of goods.
 */
#include "economy/mall/mall_tables.h"

#include "economy/mall/mall_service.h"

namespace economy::tables {

using framework::Kind;
using framework::Member;

namespace {

// 31 days, or 2678400 seconds.
constexpr int MostOfferSeconds = 31 * 24 * 3600;

// The values are 0, 1 and then 1001 to 1003, so a plain range would let in numbers that mean
// nothing.
constexpr bool IsProductType(int type) {
    using enum ProductType;
    return std::ranges::count(std::array{Diamond, Gift, Vip, Saving, Passport}, static_cast<ProductType>(type)) > 0;
}

constexpr Member ProductTypeMember{.name = "info.ptype", .least = 0, .optional = true, .isId = IsProductType};

constexpr Member DiamondPackMembers[] = {
    {.name = "info.ShowAmount", .least = 1, .most = MostInAPack},
    {.name = "info.ExtraAmount", .least = 0, .most = MostInAPack},
};

// GiftType must be 0 or 1, the values of Normal and LimitedTime.
constexpr Member GiftMembers[] = {
    {.name = "info.GiftKindOf"},
    {.name = "info.GiftType", .least = 0, .most = 1},
    {.name = "info.Icon", .kind = Kind::Text, .sprite = "Mall/Gift/{}"},
    {.name = "info.OldUsPrice", .kind = Kind::Number},
    {.name = "info.OldCnPrice", .kind = Kind::Number},
    {.name = "info.UsName", .kind = Kind::Text},
    {.name = "info.ZhName", .kind = Kind::Text},
    {.name = "info.ZhtName", .kind = Kind::Text},
};

// A timed offer counts down, shows its discount and has a picture in each language.
constexpr Member TimedGiftMembers[] = {
    {.name = "info.Time", .least = 1, .most = MostOfferSeconds},
    {.name = "info.Discount", .kind = Kind::Number, .least = 1, .most = 100},
    {.name = "info.Icon", .kind = Kind::Text, .sprite = "Mall/Gift/{}Us"},
    {.name = "info.Icon", .kind = Kind::Text, .sprite = "Mall/Gift/{}Zh"},
    {.name = "info.Icon", .kind = Kind::Text, .sprite = "Mall/Gift/{}Zht"},
};

constexpr Member VipMembers[] = {{.name = "info.Time", .least = 1, .most = MostOfferSeconds}};

}  // namespace

bool IsGoodsKind(int kind) {
    using enum ProductType;
    // The privileges have no item type of their own here: the payload names them by the number of
    // their product type, such as 1001 for Vip.
    return IsCountable(kind) || kind == static_cast<int>(ItemType::FreeStrengthOneHour) ||
           kind == static_cast<int>(Vip) || kind == static_cast<int>(Saving) || kind == static_cast<int>(Passport);
}

void CheckProduct(const framework::RowCheck& row) {
    for (const char* price : {"usPrice", "cnPrice"}) {
        if (row.Json[price].OptDouble() <= 0) row.Fail(price, "a price must be more than 0");
    }
    row.Apply(ProductTypeMember);
    // The return type is spelled out because the arrays differ in length. The spans stay valid
    // after the lambda returns, since the arrays live at namespace scope.
    const std::span<const Member> members = [&]() -> std::span<const Member> {
        switch (static_cast<ProductType>(row.Json.Get("info.ptype").OptInt())) {
            case ProductType::Diamond: return DiamondPackMembers;
            case ProductType::Gift: return GiftMembers;
            case ProductType::Vip: return VipMembers;
            // Saving and Passport need nothing more in their info.
            default: return {};
        }
    }();
    for (const Member& member : members) row.Apply(member);
    // These rules come on top of GiftMembers, so a timed gift needs its plain picture as well as
    // the three for the languages: an Icon of "Rose" asks for Rose, RoseUs, RoseZh and RoseZht.
    if (row.Json.Get("info.ptype").OptInt() == static_cast<int>(ProductType::Gift) &&
        row.Json.Get("info.GiftType").OptInt() == 1) {
        for (const Member& member : TimedGiftMembers) row.Apply(member);
    }
}

}  // namespace economy::tables
