// The player's language, and how it is chosen.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/value.h"
#include "engine/core/event.h"
#include "framework/common/uses_engine.h"

namespace framework {

// The names are stored, and name the languages' resource folders.
enum class LanguageEnum {
    unkonwn = 0,
    zh = 1000,
    zht = 1001,
    en = 2000,
    fr = 3000,
    vi = 4000,
    jp = 5000,
    kr = 6000,
    de = 7000,
    ru = 8000,
    pt = 9000,
    es = 10000,
    it = 20000,
    nl = 30000,
    th = 40000,
};

std::vector<EnumName<LanguageEnum>> EnumNames(LanguageEnum);
std::string ToString(LanguageEnum language);

class Localization {
public:
    static constexpr std::string_view LanguageKey = "lang";

    static LanguageEnum Language();
    // Sets the culture and the forms of Chinese characters too, but leaves the loaded texts as they are.
    static void SetLanguage(LanguageEnum language);
    static void Init(LanguageEnum language) { SetLanguage(language); }
    // With the old language and the new.
    static Event<LanguageEnum, LanguageEnum>& OnLanguageChanged();

    // "zh/"; empty while the language is unknown.
    static std::string CurrentPath();
    static std::string ConvertAssetPath(std::string_view path) { return CurrentPath().append(path); }

    // What the installation's "language.txt" names, or else the device's language.
    static LanguageEnum SystemLang();
    // The stored choice; without one the system's language if we have texts for it, and otherwise English.
    static LanguageEnum StartLanguage();

    // Sets the language and loads its texts in place of the old ones. Open screens keep theirs until they are rebuilt.
    static void Use(LanguageEnum language);
    // The same, and stores it as the player's choice.
    static void Choose(LanguageEnum language);
};

}  // namespace framework
