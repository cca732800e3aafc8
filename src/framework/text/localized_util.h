// Texts in the player's language, by key: `LocalizedUtil::T("LEVEL_NUMBER", level)`.
#pragma once

#include <array>

#include "engine/core/strings.h"
#include "framework/text/composite_format.h"

namespace framework {

class LocalizedDict {
public:
    static LocalizedDict& Ins();

    // Adds the current language's table of that name.
    void Load(std::string_view table);
    void UnLoad() { dict.clear(); }
    bool Has(std::string_view key) const;
    // A key without a text is logged and shown as it is. Without arguments nothing is formatted, so braces stay.
    std::string Localized(std::string_view key, std::span<const FormatArg> args = {}) const;

private:
    StringMap<std::string> dict;
};

class LocalizedUtil {
public:
    template <class... Args>
    static std::string T(std::string_view key, const Args&... args) {
        return LocalizedDict::Ins().Localized(key, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
    }
    static std::string ToLocalized(std::string_view key, const auto&... args) { return T(key, args...); }
    // The built-in products and gifts are named by text keys, and a server's products in words of their own.
    static std::string TIfKey(std::string_view nameOrKey);
    // A product's price in the player's currency: yuan in simplified Chinese, and dollars everywhere else.
    static std::string PriceText(float cnPrice, float usPrice);

    // The tables write a line break as "$$$".
    static std::string RecoverNewLine(std::string text);
    static std::string ReplaceNewLine(std::string text);
    static bool ContainChinese(std::string_view text);
    static bool ContainChineseOrEnglish(std::string_view text);
};

// The three tables: story and content names, the keys that code uses, and the keys that templates use.
struct LString {
    static void Load_QuroText() { LocalizedDict::Ins().Load("QuroText"); }
    static void Load_ScriptText() { LocalizedDict::Ins().Load("ScriptText"); }
    static void Load_ScreenText() { LocalizedDict::Ins().Load("UIPrefabText"); }
};

}  // namespace framework
