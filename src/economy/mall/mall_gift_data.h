// What the screens show of a gift pack.
#pragma once

#include "economy/inventory/item.h"
#include "economy/mall/mall_service.h"
#include "engine/render/sprite.h"

namespace economy {

// The gifts' pictures and titles, and the two faces of the VIP gift's button.
engine::Sprite GiftSprite(std::string_view name);

struct MallGiftData {
    // Throws when the product's info lacks a key.
    explicit MallGiftData(const economy::Product& gift);

    // In the player's language: the gift's name, and the name of its title picture.
    std::string GetLocalName() const;
    std::string GetLocalIconUrl() const;

    economy::Product Product;
    economy::MallGiftType MallGiftType;
    std::vector<Item> GiftItems;
    std::string IconName;
};

}  // namespace economy
