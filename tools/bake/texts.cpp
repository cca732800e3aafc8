/*
 * Reads the texts of each language from JSON files with one entry to a line, and writes them out
 * again as one file per table. ReadEntries fills a Language, WriteTables regroups it by table, and
 * CheckTranslated compares the languages at the end. Keys and texts keep their quotes and escapes
 * throughout, so they are written back without being encoded again.
 */
#include <fmt/format.h>

#include <array>
#include <map>

#include "stages.h"
#include "text_utils.h"

namespace bake {
namespace {

constexpr std::array Languages{"en", "zh", "zht"};

struct Entry {
    std::string table;
    /// The text as written, with its quotes and escapes.
    std::string literal;
    Place place;
};

/// By key, which is unique across all tables of the language.
using Language = std::map<std::string, Entry>;

/// Takes a JSON string, with its quotes, off the front of the line.
std::string TakeString(std::string_view& line, const Place& place) {
    if (!line.starts_with('"')) throw ContentError(place, R"(expected one "key": "text" on the line)");
    for (size_t at = 1; at < line.size(); ++at) {
        if (line[at] == '"') {
            std::string literal(line.substr(0, at + 1));
            line = Trim(line.substr(at + 1));
            return literal;
        }
        // Steps over the escaped character, so the inner quote in "a\"b" does not end the string.
        // The search looks at one character, so 0 means a known escape. A backslash at the end of
        // the line falls through to the missing quote below.
        if (line[at] == '\\' && ++at < line.size() && line.substr(at, 1).find_first_of(R"("\/bfnrtu)") != 0) {
            throw ContentError(place, "unknown escape in a text");
        }
    }
    throw ContentError(place, "a closing quote is missing");
}

void ReadEntries(const fs::path& file, const std::string& table, Language& language, Problems& problems) {
    Place place{file, 0};
    const std::string text = ReadFile(file);
    for (const std::string_view written : Split(text, '\n')) {
        ++place.line;
        std::string_view line = Trim(written);
        // The first entry may share a line with the opening brace.
        if (line.starts_with('{')) line = Trim(line.substr(1));
        if (line.empty() || line == "}") continue;

        const std::string key = TakeString(line, place);
        if (!line.starts_with(':')) throw ContentError(place, "a colon is missing after the key");
        line = Trim(line.substr(1));
        const std::string literal = TakeString(line, place);
        // Commas between entries are not required here, since WriteTables puts in its own.
        if (!line.empty() && line != "," && line != "}") throw ContentError(place, "write one entry to a line");

        // A key met twice keeps its first entry, and reading goes on. A malformed line throws
        // instead and ends the file, but the entries before it stay.
        const auto [first, isNew] = language.emplace(key, Entry{table, literal, place});
        if (!isNew) problems.Report({place, fmt::format("the key {} is also at {}", key, first->second.place.Text())});
    }
}

void CheckTranslated(const std::map<std::string, Language>& languages, Problems& problems) {
    for (const auto& [name, language] : languages) {
        std::set<std::string> reported;
        for (const auto& [otherName, other] : languages) {
            for (const auto& [key, entry] : other) {
                // A key that several other languages have is reported once. If zht lacks one found
                // in both en and zh, the report points to en, which comes first in the map.
                if (language.contains(key) || !reported.insert(key).second) continue;
                problems.Report({entry.place, fmt::format("the key {} is missing from {}", key, name)});
            }
        }
    }
}

void WriteTables(const std::string& name, const Language& language, Output& output) {
    std::map<std::string, std::vector<std::string>> tables;
    // Going through the language in key order makes the output independent of the order of lines
    // and files in the source.
    for (const auto& [key, entry] : language) tables[entry.table].push_back(key + ": " + entry.literal);
    for (const auto& [table, lines] : tables) {
        output.Write(fmt::format("resources/{}/{}.txt", name, table),
                     fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n")));
    }
}

}  // namespace

void BakeTexts(Context& context) {
    std::map<std::string, Language> languages;
    bool areAllRead = true;
    for (const char* name : Languages) {
        const fs::path folder = context.source / "text" / name;
        Language& language = languages[name];
        for (const fs::path& file : ListFiles(folder, ".json")) {
            // The first part of the path names the table, so all files below "text/en/menu" go
            // into the table "menu".
            const std::string table = *file.lexically_relative(folder).begin();
            // Unlike &&, this still reads the file after an earlier one has failed. Duplicate keys
            // do not clear the flag, only exceptions do.
            areAllRead &= context.problems.Guard({file}, [&] { ReadEntries(file, table, language, context.problems); });
        }
        WriteTables(name, language, context.output);
    }
    // After a broken line the rest of its file would be reported as missing, and bury the real fault.
    if (areAllRead) CheckTranslated(languages, context.problems);
}

}  // namespace bake
