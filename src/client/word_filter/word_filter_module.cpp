/*
 * Loads a list of banned words and masks them in a text. Ready starts the load and its callback
 * fills the list; Filter decodes the text to whole characters, then lets FindWord look for each
 * word in turn and Mask overwrite each hit until none is left. Masked characters carry an extra
 * high bit during the search, which Filter removes before it encodes the result.
 */
#include "client/word_filter/word_filter_module.h"

#include "engine/text/utf8.h"
#include "framework/resources/resources.h"

namespace client {

using namespace framework;

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::u32string_view WhiteSpace =
    U" \t\n\v\f\r\x85\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A\u2028\u2029\u202F"
    U"\u205F\u3000";
// Set on a mask's characters while the search goes on, so that no word can be found in a mask again and again.
constexpr char32_t MaskBit = 0x8000'0000;

char32_t ToUpper(char32_t letter) {
    struct SmallLetters {
        char32_t first, last, firstCapital;
    };
    // Each row maps a run of small letters to the capitals at the same distance, so я becomes Я.
    // The runs leave out ÷ and ς, which have no capital at that distance.
    constexpr SmallLetters Alphabets[] = {{U'a', U'z', U'A'}, {U'à', U'ö', U'À'},   {U'ø', U'þ', U'Ø'},
                                          {U'α', U'ρ', U'Α'}, {U'σ', U'ω', U'Σ'},   {U'а', U'я', U'А'},
                                          {U'ѐ', U'џ', U'Ѐ'}, {U'ａ', U'ｚ', U'Ａ'}};
    for (const auto& [first, last, firstCapital] : Alphabets) {
        if (letter >= first && letter <= last) return letter - first + firstCapital;
    }
    return letter;
}

struct Stretch {
    std::ptrdiff_t first = 0, length = 0;
};

// Takes the first of each letter in turn, and never goes back to try a later one.
std::optional<Stretch> FindWord(std::u32string_view text, std::u32string_view word, int widestGap) {
    std::optional<Stretch> found;
    auto next = text.begin();
    for (const char32_t letter : word) {
        const auto at = std::ranges::find(next, text.end(), ToUpper(letter), ToUpper);
        // In "b-a-d" with a gap of 1, a and d each lie one character past next, so "bad" is found
        // with a length of 5. The first letter may lie anywhere.
        if (at == text.end() || (found && at - next > widestGap)) return std::nullopt;
        if (!found) found = Stretch{at - text.begin()};
        next = at + 1;
        found->length = next - text.begin() - found->first;
    }
    return found;
}

void Mask(std::u32string& text, Stretch stretch, std::u32string_view replacement) {
    std::u32string mask;
    for (std::ptrdiff_t i = 0; i < stretch.length; ++i) mask += replacement;
    for (char32_t& character : mask) character |= MaskBit;
    text.replace(stretch.first, stretch.length, mask);
}

}  // namespace

void WordFilterModule::Init(Action done) {
    done();
}

void WordFilterModule::Ready() {
    UResources::LoadAsync<std::string>(txtName, this, [this](const std::optional<std::string>& list) {
        if (!list) return;
        for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + LineEnd.size()) {
            end = list->find(LineEnd, start);
            // After the final line end this adds one empty word, which FindWord never finds
            // because its loop does not run.
            filterWords.push_back(list->substr(start, end - start));
        }
    });
}

bool WordFilterModule::Filter(std::string_view content, std::string& result, int filterDeep, bool checkOnly, bool trim,
                              std::string_view replacement) const {
    std::u32string text = utf8::Decode(content);
    // A text of nothing but white space ends up empty: npos + 1 is 0, so the first erase takes it
    // all.
    if (trim) text.erase(text.find_last_not_of(WhiteSpace) + 1).erase(0, text.find_first_not_of(WhiteSpace));

    bool isFound = false;
    for (const std::string& line : filterWords) {
        const std::u32string word = utf8::Decode(replacement.empty() ? line : ReplaceAll(line, replacement, ""));
        while (const std::optional<Stretch> stretch = FindWord(text, word, filterDeep)) {
            isFound = true;
            if (checkOnly) break;
            Mask(text, *stretch, utf8::Decode(replacement));
        }
        if (isFound && checkOnly) break;
    }
    for (char32_t& character : text) character &= ~MaskBit;
    result = utf8::Encode(text);
    return isFound;
}

}  // namespace client
