/*
 * Reads script lines and turns each into calls on the session. RunLine takes off the first word,
 * looks it up in Commands and hands the remaining text to that entry, which splits it further as
 * it needs. Preview sees lines before they run and acts on "allow" alone. Failures are thrown, and
 * RunLine returns false only to end the script.
 */
#include "playtest/script.h"

#include <fmt/ranges.h>

#include "engine/assets/value.h"
#include "framework/storage/encrypted_prefs.h"
#include "playtest/bot/flounder.h"
#include "playtest/bot/solve.h"
#include "playtest/campaign.h"
#include "playtest/look.h"
#include "playtest/monkey.h"
#include "playtest/view.h"

namespace playtest {

using namespace engine;

namespace {

// What follows a command's name.
struct Rest {
    // A view into the line, which must outlive it. Handlers get a Rest by value, so what one of
    // them splits off affects nobody else.
    std::string_view text;

    // Splits off the first word.
    std::string_view Next() {
        text = Trim(text);
        // The last word has no blank after it, and the search's npos then takes all that is left.
        // With nothing left the word is empty.
        const std::string_view word = text.substr(0, text.find_first_of(" \t"));
        text = Trim(text.substr(word.size()));
        return word;
    }
    template <class Number = float>
    Number NextNumber() {
        return ParseValue<Number>(Next());
    }
    // The braces matter: they fix the order from left to right, so X is read before Y. Arguments
    // in parentheses could be read in either order.
    Vec2 NextPoint() { return Vec2{NextNumber(), NextNumber()}; }
    // "X Y" rather than a control's name.
    bool IsPoint() const {
        // Only the first word has to be a number: "120 340" is a point, "Ok 2" is not.
        const auto words = Words(text);
        return words.size() == 2 && ParseNumber<float>(words[0]);
    }
};

constexpr EnumName<Key> KeyNames[] = {
    {"Escape", Key::Escape},
    {"Return", Key::Return},
    {"Space", Key::Space},
    {"Tab", Key::Tab},
    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Home", Key::Home},
    {"End", Key::End},
    {"Menu", Key::Menu},
    {"F1", Key::F1},
};

void Set(Session& session, Rest rest) {
    if (session.HasStarted()) throw Failure("set must come before the game starts");
    const std::string_view key = rest.Next();
    // The value is everything after the key, inner spaces included.
    framework::EncryptedPrefs::SetString(key, rest.text);
}

// "tap NAME", "tap X Y" or "tap cell ROW COLUMN" on the open board.
void Tap(Session& session, Rest rest) {
    if (rest.IsPoint()) return session.Tap(rest.NextPoint());
    // "tap cell 3 4" has three words here, so it cannot be taken for a point.
    if (const auto words = Words(rest.text); words.size() == 3 && words[0] == "cell") {
        rest.Next();
        // Read in a statement of its own, so that the row is certain to be taken before the
        // column.
        const int row = rest.NextNumber<int>();
        const std::optional<Vec2> at = CellPoint(row, rest.NextNumber<int>());
        if (!at) throw Failure("the open board has no such cell");
        return session.Tap(*at);
    }
    // The whole text is the name, so it may contain spaces.
    session.Tap(rest.text);
}

// "hold X Y SECONDS" or "hold NAME SECONDS".
void Hold(Session& session, Rest rest) {
    // Two words are a name and a time, three are a point and a time. A name with a space in it
    // would therefore be misread.
    if (Words(rest.text).size() == 2) {
        const std::string_view control = rest.Next();
        return session.Hold(control, rest.NextNumber());
    }
    const Vec2 at = rest.NextPoint();
    session.Hold(at, rest.NextNumber());
}

// "press NAME" or "press X Y".
void Press(Session& session, Rest rest) {
    if (rest.IsPoint()) return session.Press(rest.NextPoint());
    session.Press(rest.text);
}

// "drag X Y X Y" or "drag NAME PLACE".
void Drag(Session& session, Rest rest) {
    if (Words(rest.text).size() == 2) {
        const std::string_view control = rest.Next();
        return session.Drag(control, rest.Next());
    }
    // Taken before the call, as the order in which arguments are read is not fixed.
    const Vec2 from = rest.NextPoint();
    session.Drag(from, rest.NextPoint());
}

void Hit(Session& session, Rest rest) {
    // The name must match exactly, capitals included.
    const auto found = std::ranges::find(KeyNames, rest.text, &EnumName<Key>::name);
    if (found == std::end(KeyNames)) throw Failure("there is no such key");
    session.Hit(found->value);
}

void Expect(Session&, Rest rest) {
    if (!IsTextVisible(rest.text))
        throw Failure(fmt::format("that text is not on screen; these are: {}", VisibleTexts()));
}

void PrintLook(Session& session, Rest) {
    // Before the first frame there would be nothing to look at, so looking starts the game.
    if (!session.HasStarted()) session.RunFrame();
    fmt::print("{}\n", Look().ToString());
    // A program that drives the game through a pipe waits for this line, which would otherwise sit
    // in the buffer.
    std::fflush(stdout);
}

void Restart(Session& session, Rest rest) {
    // "restart killed" leaves out the orderly quit, as when the system ends an app.
    if (rest.text != "killed") session.Quit();
    session.Restart();
}

struct Command {
    std::string_view name;
    void (*run)(Session&, Rest);
};

// "allow" does nothing here because Preview has already dealt with it. "kill" is empty because
// RunLine ends the script after it without a call to Quit. "solve" drops the result, so a lost
// level does not fail the script, while one that never ends does.
constexpr Command Commands[] = {
    {"set", Set},
    {"setting",
     [](Session& session, Rest rest) {
         const std::string_view key = rest.Next();
         session.Configure(key, rest.text);
     }},
    {"allow", [](Session&, Rest) {}},
    {"wait", [](Session& session, Rest rest) { session.Wait(rest.NextNumber()); }},
    {"clock", [](Session& session, Rest rest) { session.MoveClock(rest.NextNumber<double>()); }},
    {"until", [](Session& session, Rest rest) { session.Until(rest.text); }},
    {"tap", Tap},
    {"hold", Hold},
    {"drag", Drag},
    {"press", Press},
    {"release", [](Session& session, Rest) { session.Release(); }},
    {"key", Hit},
    {"type", [](Session& session, Rest rest) { session.Type(std::string(rest.text)); }},
    {"pause", [](Session& session, Rest) { session.SetPaused(true); }},
    {"resume", [](Session& session, Rest) { session.SetPaused(false); }},
    {"restart", Restart},
    {"quit", [](Session& session, Rest) { session.Quit(); }},
    {"kill", [](Session&, Rest) {}},
    {"campaign", [](Session& session, Rest rest) { Campaign(session, rest.NextNumber<int>()); }},
    {"monkey", [](Session& session, Rest rest) { Monkey(session, rest.NextNumber<int>()); }},
    {"expect", Expect},
    {"look", PrintLook},
    {"flounder", [](Session& session, Rest) { Flounder(session); }},
    {"solve", [](Session& session, Rest) { Solve(session); }},
    {"shot", [](Session& session, Rest rest) { session.Shot(rest.text); }},
};

}  // namespace

void Preview(Session& session, std::string_view line) {
    Rest rest{line};
    // An "allow" without a text is ignored.
    if (rest.Next() == "allow" && !rest.text.empty()) session.Allow(std::string(rest.text));
}

bool RunLine(Session& session, std::string_view line) {
    Rest rest{line};
    const std::string_view name = rest.Next();
    // Blank lines and comments leave the session untouched.
    if (name.empty() || name.starts_with('#')) return true;
    const auto command = std::ranges::find(Commands, name, &Command::name);
    if (command == std::end(Commands)) throw Failure("there is no such command");
    command->run(session, rest);
    // The command has run by now, so "quit" has already closed the game in the orderly way.
    return name != "quit" && name != "kill";
}

}  // namespace playtest
