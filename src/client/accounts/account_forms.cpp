#include "client/accounts/account_forms.h"

#include <algorithm>
#include <regex>

#include "engine/text/utf8.h"

namespace client {
namespace {

constexpr const char* UsernamePattern = "[a-zA-Z0-9_]{6,16}";
// "=-_" is a range, as the server has it: "@" is allowed and "-" is not.
constexpr const char* PasswordPattern = "[A-Za-z0-9+=-_.,<>?]{6,16}";
// District, year, month and day of birth, and a serial: 18 places on today's cards, and 15 on the old ones.
constexpr const char* CardNumberPattern =
    R"([1-9]\d{5}(18|19|[23]\d)\d{2}(0[1-9]|10|11|12)([0-2][1-9]|10|20|30|31)\d{3}[0-9Xx])"
    R"(|[1-9]\d{5}\d{2}(0[1-9]|10|11|12)([0-2][1-9]|10|20|30|31)\d{3})";

bool Matches(const std::string& text, const char* pattern) {
    return std::regex_match(text, std::regex(pattern));
}

// By characters, which a pattern over bytes cannot count.
bool IsCardName(const std::string& name) {
    constexpr std::size_t Shortest = 2, Longest = 20;
    const std::u32string characters = engine::utf8::Decode(name);
    const auto isAllowed = [](char32_t c) {
        return (c >= U'\u4E00' && c <= U'\u9FA5') || (c >= U'\uF900' && c <= U'\uFA2D') || c == U'·' || c == U's';
    };
    return characters.size() >= Shortest && characters.size() <= Longest && std::ranges::all_of(characters, isAllowed);
}

}  // namespace

FormProblem CheckLogin(const std::string& username, const std::string& password) {
    if (username.empty()) return "UI_QUROPASSUI_DOLOGIN";
    if (password.empty()) return "UI_QUROPASSUI_DOLOGIN_1";
    return std::nullopt;
}

FormProblem CheckRegistration(const std::string& username, const std::string& password, const std::string& repeated) {
    if (const FormProblem problem = CheckLogin(username, password)) return problem;
    if (repeated.empty()) return "UI_QUROPASSUI_DOREGISTER";
    if (!Matches(username, UsernamePattern)) return "UI_QUROPASSUI_DOREGISTER_1";
    if (!Matches(password, PasswordPattern)) return "UI_QUROPASSUI_DOREGISTER_2";
    if (password != repeated) return "UI_QUROPASSUI_DOREGISTER_3";
    return std::nullopt;
}

FormProblem CheckCard(const std::string& name, const std::string& number) {
    if (name.empty()) return "QuroPass_NameEmpty";
    if (!IsCardName(name)) return "QuroPass_NameWrong";
    if (number.empty()) return "QuroPass_NumberEmpty";
    if (!Matches(number, CardNumberPattern)) return "QuroPass_NumberWrong";
    return std::nullopt;
}

}  // namespace client
