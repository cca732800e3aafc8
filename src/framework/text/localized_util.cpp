/*
 * Merges JSON tables of key and text into one dictionary and answers lookups from it, filling in
 * arguments and restoring line breaks on the way out. Loading only adds, so a change of language
 * needs UnLoad first. The remaining helpers work on plain strings, apart from the price, which
 * depends on the current language.
 */
#include "framework/text/localized_util.h"

#include "engine/core/per_run.h"
#include "framework/common/number_text.h"
#include "framework/common/utf16.h"
#include "framework/json/json.h"
#include "framework/text/l_resources.h"
#include "framework/text/localization.h"

namespace framework {
namespace {

constexpr std::string_view LineBreakMark = "$$$";

}  // namespace

LocalizedDict& LocalizedDict::Ins() {
    return PerRun<LocalizedDict>();
}

// A table that is not found is logged and leaves the dictionary as it was. When a key comes twice,
// within a table or across tables, the later text wins.
void LocalizedDict::Load(std::string_view table) {
    const std::optional<std::string> text = LResources::Load<std::string>(table);
    if (!text) return Log::Error("没有找到当前语言对应的资源{}", table);
    for (const JToken& entry : JToken::Parse(*text).AsObject()) {
        const bool isNew = dict.insert_or_assign(entry.Name(), entry.AsString()).second;
        if (!isNew) Log::Error("发现重复的key{},将替换该key对应的值", entry.Name());
    }
}

// An empty text counts as missing, as it does in Localized.
bool LocalizedDict::Has(std::string_view key) const {
    const auto found = dict.find(key);
    return found != dict.end() && !found->second.empty();
}

std::string LocalizedDict::Localized(std::string_view key, std::span<const FormatArg> args) const {
    std::string text;
    if (const auto found = dict.find(key); found != dict.end()) {
        text = args.empty() ? found->second : CompositeFormat(found->second, args);
    }
    // Marks are replaced after formatting, so a "$$$" inside an argument becomes a line break too.
    // A text that formats to nothing falls through to the key.
    if (!text.empty()) return LocalizedUtil::RecoverNewLine(std::move(text));
    Log::Error("没有找到相应的本地化字符串:{}", key);
    return std::string(key);
}

std::string LocalizedUtil::TIfKey(std::string_view nameOrKey) {
    // Asking first keeps a plain name from being logged as a missing key.
    return LocalizedDict::Ins().Has(nameOrKey) ? T(nameOrKey) : std::string(nameOrKey);
}

std::string LocalizedUtil::PriceText(float cnPrice, float usPrice) {
    if (Localization::Language() == LanguageEnum::zh) return "￥" + NumberText(cnPrice);
    return "$" + NumberText(usPrice);
}

std::string LocalizedUtil::RecoverNewLine(std::string text) {
    return ReplaceAll(std::move(text), LineBreakMark, "\r\n");
}

std::string LocalizedUtil::ReplaceNewLine(std::string text) {
    // The pair must go first, or one "\r\n" would become two marks.
    for (const char* lineBreak : {"\r\n", "\r", "\n"}) text = ReplaceAll(std::move(text), lineBreak, LineBreakMark);
    return text;
}

bool LocalizedUtil::ContainChinese(std::string_view text) {
    // Counts Chinese characters used in Japanese as well, but not kana. Characters beyond the
    // basic plane arrive as surrogates, which lie outside this range.
    return std::ranges::any_of(ToUtf16(text), [](char16_t unit) { return unit >= 0x4E00 && unit <= 0x9FA5; });
}

bool LocalizedUtil::ContainChineseOrEnglish(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return std::ranges::any_of(text, isLetter) || ContainChinese(text);
}

}  // namespace framework
