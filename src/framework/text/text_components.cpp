/*
 * Adapts objects to the current language as they are created: text by key, visibility, smallest
 * font size and sprite. Describe binds the fields of each component, and OnCreate then reads them
 * once. Nothing here listens for a language change, so existing objects keep what they were given.
 */
#include "framework/text/text_components.h"

#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/common/utils.h"
#include "framework/text/l_resources.h"
#include "framework/text/localized_util.h"

namespace framework {
namespace {

constexpr float SmallestFontSize = 10;

}  // namespace

void TextHelper::Describe(Type<TextHelper>& type) {
    type.Field("key", &TextHelper::key);
    type.Field("originStringValue", &TextHelper::originStringValue);
    type.Handler("DebugClean", &TextHelper::DebugClean);
    type.Handler("DebugRecover", &TextHelper::DebugRecover);
}

void TextHelper::DebugClean() {
    if (Text* text = GetObject()->Get<Text>()) text->SetText({});
}

void TextHelper::DebugRecover() {
    Text* text = GetObject()->Get<Text>();
    // Only an empty Text is filled, so wording already in place is never overwritten.
    if (text && text->GetText().empty()) text->SetText(originStringValue);
}

void TextHelper::OnCreate() {
    Text* text = GetObject()->Get<Text>();
    // Without a key the Text keeps the wording it has.
    if (text && !key.empty()) text->SetText(LocalizedUtil::ToLocalized(key));
}

void ShowByLang::Describe(Type<ShowByLang>& type) {
    type.Field("langs", &ShowByLang::langs);
    type.Field("show", &ShowByLang::show);
    type.Field("targets", &ShowByLang::targets);
}

void ShowByLang::OnCreate() {
    const bool isListed = std::ranges::count(langs, Localization::Language()) > 0;
    if (targets.empty()) targets.emplace_back(GetObject());
    // With `show` off and zh listed, zh compares true with false and hides the targets, while en
    // compares false with false and shows them. An empty list therefore shows them everywhere when
    // `show` is off, and nowhere when it is on.
    SetAllActive(targets, isListed == show);
}

void BestFitInLang::Describe(Type<BestFitInLang>& type) {
    type.Field("lang", &BestFitInLang::lang);
}

void BestFitInLang::OnCreate() {
    Text* text = GetObject()->Get<Text>();
    // Changes only the lower limit of the size, and leaves it alone in other languages.
    if (text && lang == Localization::Language()) text->minSize = SmallestFontSize;
}

void ImageSpriteReassign::Describe(Type<ImageSpriteReassign>& type) {
    type.Field("atlasPath", &ImageSpriteReassign::atlasPath);
    type.Field("spriteName", &ImageSpriteReassign::spriteName);
    type.Field("autoResize", &ImageSpriteReassign::autoResize);
}

void ImageSpriteReassign::OnCreate() {
    Image* image = GetObject()->GetOrAdd<Image>();
    // Without an atlas the sprite's name is itself the resource path.
    const Sprite sprite =
        atlasPath.empty() ? LResources::Load<Sprite>(spriteName) : LResources::LoadSprite(atlasPath, spriteName);
    // A sprite that is not found leaves the Image's present one in place.
    if (sprite) image->sprite = sprite;
    // Must follow the assignment, so that the size is that of the new sprite.
    if (autoResize) image->SetNativeSize();
}

}  // namespace framework
