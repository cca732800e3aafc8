/*
 * Collects the names of texts, sounds and templates from two places, the templates themselves and
 * the string literals in the sources, and logs those that lead nowhere. Both ways end in
 * RequireAsset, which the table rows use too, so a missing name reads the same wherever it was
 * found. The lookups go to the loaded assets and the text dictionary, so both must be set up
 * before a check runs.
 */
#include <regex>

#include "check/checks.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "framework/text/localized_util.h"

namespace check {

using namespace engine;

// A kind other than these three passes without a lookup.
void RequireAsset(AssetKind kind, const std::string& name, std::string_view where) {
    switch (kind) {
        case AssetKind::Text:
            if (!framework::LocalizedDict::Ins().Has(name)) Log::Error("{}: there is no text \"{}\"", where, name);
            break;
        case AssetKind::Sound:
            if (!AudioClip::Find(name)) Log::Error("{}: there is no sound \"{}\"", where, name);
            break;
        case AssetKind::Template:
            if (!Assets::FindTemplate(name)) Log::Error("{}: there is no template \"{}\"", where, name);
            break;
    }
}

namespace {

// A literal that only begins a name, ending in '_' or '/' or holding braces, is not looked up.
void CheckLine(const std::string& line, const std::string& where) {
    // Static, so that the expressions are compiled once and not for every line. The class [^\W_]
    // is a word character other than '_', and it must stand right before the closing quote:
    // T("shop_title") is looked up, while T("shop_") and "Audio/Bg/Music_{}" do not match.
    static const std::pair<AssetKind, std::regex> Patterns[] = {
        {AssetKind::Text, std::regex(R"re(\bT\("(\w*[^\W_])"[,)])re")},
        {AssetKind::Sound, std::regex(R"re("(Audio/[\w/]*[^\W_])")re")},
        {AssetKind::Template, std::regex(R"re("((?:UI|Plot)/[\w/]*[^\W_])")re")},
    };
    for (const auto& [kind, pattern] : Patterns) {
        for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match) {
            // Group 1 is the name without its quotes.
            Guarded([&, kind = kind] { RequireAsset(kind, (*match)[1], where); });
        }
    }
}

}  // namespace

void CheckTemplates() {
    for (const std::string& path : Assets::TemplatePaths()) {
        Guarded([&] {
            for (const auto& [kind, name, where] : Assets::FindTemplate(path)->NamedAssets())
                RequireAsset(kind, name, where);
        });
    }
}

void CheckSources(const std::filesystem::path& project) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string source = ReadFile(entry.path()).value_or("");
        int number = 0;
        for (const std::string_view line : Split(source, '\n')) {
            // Counted before any line is skipped, so that the number agrees with the file.
            ++number;
            // Spares the slow expressions a line without a literal, and leaves out includes and
            // whole-line comments. A comment that follows code on its line is still searched.
            if (line.find('"') == line.npos || line.starts_with('#') || Trim(line).starts_with("//")) continue;
            CheckLine(std::string(line),
                      fmt::format("{}:{}", entry.path().lexically_relative(project).string(), number));
        }
    }
}

}  // namespace check
