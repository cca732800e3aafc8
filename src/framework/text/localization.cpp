/*
 * Holds the current language and applies a change to everything that depends on it: number
 * culture, text tag, listeners and, through Use, the loaded text tables. The Languages table ties
 * each language to its name and culture, and both parsing and locale matching read it.
 * StartLanguage only works out which language to begin with, from the stored choice, then
 * "language.txt", then the device; it sets nothing itself. The language and its event live in one
 * PerRun state.
 */
#include "framework/text/localization.h"

#include "engine/core/per_run.h"
#include "engine/system/engine.h"
#include "engine/text/text_language.h"
#include "framework/common/number_text.h"
#include "framework/resources/resources.h"
#include "framework/storage/encrypted_prefs.h"
#include "framework/text/localized_util.h"

namespace framework {
namespace {

struct LanguageInfo {
    LanguageEnum language;
    std::string_view name;
    Culture culture;
};

constexpr std::string_view NoBreakSpace = "\u00A0";

// The unknown language must stay first: InfoOf falls back to that entry, and LanguageOfLocale
// skips it.
constexpr LanguageInfo Languages[] = {
    {LanguageEnum::unkonwn, "unkonwn", {"en-US", '.', ","}}, {LanguageEnum::zh, "zh", {"zh-CN", '.', ","}},
    {LanguageEnum::zht, "zht", {"zh-TW", '.', ","}},         {LanguageEnum::en, "en", {"en-US", '.', ","}},
    {LanguageEnum::fr, "fr", {"fr-FR", ',', NoBreakSpace}},  {LanguageEnum::vi, "vi", {"vi-VN", ',', "."}},
    {LanguageEnum::jp, "jp", {"ja-JP", '.', ","}},           {LanguageEnum::kr, "kr", {"ko-KR", '.', ","}},
    {LanguageEnum::de, "de", {"de-DE", ',', "."}},           {LanguageEnum::ru, "ru", {"ru-RU", ',', NoBreakSpace}},
    {LanguageEnum::pt, "pt", {"pt-PT", ',', NoBreakSpace}},  {LanguageEnum::es, "es", {"es-ES", ',', "."}},
    {LanguageEnum::it, "it", {"it-IT", ',', "."}},           {LanguageEnum::nl, "nl", {"nl-NL", ',', "."}},
    {LanguageEnum::th, "th", {"th-TH", '.', ","}},
};

struct LanguageState {
    // The culture is kept outside this state, so it must be put back here, or the last language's
    // separators would outlive it.
    ~LanguageState() { Culture::SetCurrent(InvariantCulture); }

    LanguageEnum language = LanguageEnum::unkonwn;
    Event<LanguageEnum, LanguageEnum> changed;
};

const LanguageInfo& InfoOf(LanguageEnum language) {
    const auto* found = std::ranges::find(Languages, language, &LanguageInfo::language);
    return found == std::end(Languages) ? Languages[0] : *found;
}

// By its name or its number.
std::optional<LanguageEnum> ParseLanguage(std::string_view text, bool ignoreCase) {
    text = Trim(text);
    for (const LanguageInfo& info : Languages) {
        const bool isName = ignoreCase ? EqualIgnoreCase(text, info.name) : text == info.name;
        // Both "en" and "2000" give English. The unknown language's own name and 0 also count as a
        // match, so callers that want a real language must test for it.
        if (isName || ParseInt(text) == static_cast<int>(info.language)) return info.language;
    }
    return std::nullopt;
}

// From a locale's name, such as "zh_TW.UTF-8".
LanguageEnum LanguageOfLocale(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    // The language code alone cannot tell the two scripts apart, so the rest of the name decides:
    // "zh_HK" is traditional, "zh_CN" simplified.
    if (code == "zh") {
        constexpr std::string_view Traditional[] = {"TW", "HK", "MO", "Hant"};
        const auto isInName = [&](std::string_view part) { return locale.find(part) != std::string_view::npos; };
        return std::ranges::any_of(Traditional, isInName) ? LanguageEnum::zht : LanguageEnum::zh;
    }
    // The unknown entry is left out because it shares "en-US" with English and would be found
    // first for "en".
    for (const LanguageInfo& info : std::span(Languages).subspan(1)) {
        // Compares with the culture and not the language's name, since the two can differ: "ja_JP"
        // must find jp, and "ko_KR" kr.
        if (info.culture.name.substr(0, 2) == code) return info.language;
    }
    return LanguageEnum::unkonwn;
}

}  // namespace

// The parameter's value is unused; its type alone selects this overload.
std::vector<EnumName<LanguageEnum>> EnumNames(LanguageEnum) {
    std::vector<EnumName<LanguageEnum>> names;
    for (const LanguageInfo& info : Languages) names.push_back({info.name, info.language});
    return names;
}

std::string ToString(LanguageEnum language) {
    return std::string(InfoOf(language).name);
}

LanguageEnum Localization::Language() {
    return PerRun<LanguageState>().language;
}
Event<LanguageEnum, LanguageEnum>& Localization::OnLanguageChanged() {
    return PerRun<LanguageState>().changed;
}

// State, culture and tag are all changed before the event fires, so listeners already see the new
// language. The event fires even when the language stays the same.
void Localization::SetLanguage(LanguageEnum language) {
    Log::Info("设置语言:{}", ToString(language));
    const LanguageEnum old = std::exchange(PerRun<LanguageState>().language, language);
    Culture::SetCurrent(InfoOf(language).culture);
    // Reads back the culture just set, so it must follow that call.
    TextLanguage::Get().tag = Culture::Current().name;
    OnLanguageChanged()(old, language);
}

std::string Localization::CurrentPath() {
    return Language() == LanguageEnum::unkonwn ? "" : ToString(Language()) + "/";
}

LanguageEnum Localization::SystemLang() {
    // Loaded by its bare path, because the language that would choose a folder is still being
    // worked out. A name here must match in case; a file that names nothing is logged and the
    // device decides.
    if (const Fetch file = UResources::LoadStreamingAsset("language.txt"); file.Succeeded()) {
        if (const auto named = ParseLanguage(file.bytes, false)) {
            Log::Info("使用StreamingAsset中的语言:{} => {}", Trim(file.bytes), ToString(*named));
            return *named;
        }
        Log::Error("language.txt names no language: \"{}\"", Trim(file.bytes));
    }
    const std::string& device = Engine::Get().Setup().deviceLanguage;
    const LanguageEnum language = LanguageOfLocale(device);
    Log::Info("没有找到StreamingAsset中的语言,使用系统语言:{} => {}", device, ToString(language));
    return language;
}

// A stored value that cannot be parsed, or that means unknown, counts as no choice. Of the
// system's languages only the two Chinese ones are taken over: a device set to "fr_FR" gives fr,
// and so starts in English.
LanguageEnum Localization::StartLanguage() {
    const auto stored = ParseLanguage(EncryptedPrefs::GetString(LanguageKey), true).value_or(LanguageEnum::unkonwn);
    if (stored != LanguageEnum::unkonwn) return stored;
    const LanguageEnum system = SystemLang();
    return system == LanguageEnum::zh || system == LanguageEnum::zht ? system : LanguageEnum::en;
}

// The language comes first, because the tables are looked up in its folder. The old texts must go
// before the new are loaded, or every shared key would be logged as a duplicate and keys missing
// from the new tables would keep their old wording. Listeners run inside SetLanguage, while the
// old texts are still loaded.
void Localization::Use(LanguageEnum language) {
    SetLanguage(language);
    LocalizedDict::Ins().UnLoad();
    LString::Load_QuroText();
    LString::Load_ScriptText();
    LString::Load_ScreenText();
}

void Localization::Choose(LanguageEnum language) {
    // Stored by name, which StartLanguage reads back through ParseLanguage.
    EncryptedPrefs::SetString(LanguageKey, ToString(language));
    Use(language);
}

}  // namespace framework
