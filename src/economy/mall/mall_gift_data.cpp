/*
 * Turns a mall product into what the gift screens show: kind, goods, icon and texts in the
 * player's language. The constructor reads the fixed parts once, while the two getters look up the
 * language at each call.
 */
#include "economy/mall/mall_gift_data.h"

#include "client/platform/iap_module.h"
#include "framework/resources/atlas.h"
#include "framework/text/localization.h"

namespace economy {

using namespace framework;

namespace {

// The prefix of the catalogue's name keys, which is also the suffix of its title pictures.
std::optional<std::string> LanguageTag() {
    // A language without a case gives no tag, and both getters then return an empty string.
    switch (Localization::Language()) {
        case LanguageEnum::zh: return "Zh";
        case LanguageEnum::zht: return "Zht";
        case LanguageEnum::en: return "Us";
        default: Log::Error("没有对应的语言"); return std::nullopt;
    }
}

}  // namespace

Sprite GiftSprite(std::string_view name) {
    return Atlas("Mall/Gift").GetSprite(name);
}

MallGiftData::MallGiftData(const economy::Product& gift)
    : Product(gift),
      MallGiftType(gift->PayOrder.Info["GiftKindOf"].AsEnum<economy::MallGiftType>()),
      GiftItems(client::IAPModule::ItemsOf(gift->Goods)),
      IconName(gift->PayOrder.Info["Icon"].AsString()) {}

std::string MallGiftData::GetLocalName() const {
    const std::optional<std::string> tag = LanguageTag();
    // In English the tag is Us, so the name is read from the key UsName.
    return tag ? Product->PayOrder.Info[*tag + "Name"].AsString() : std::string();
}

std::string MallGiftData::GetLocalIconUrl() const {
    const std::optional<std::string> tag = LanguageTag();
    // An icon named Box gives BoxUs in English and BoxZht for zht.
    return tag ? IconName + *tag : std::string();
}

}  // namespace economy
