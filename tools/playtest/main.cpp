// Runs the game from a script; see docs/playtest.md.
#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "engine/core/strings.h"
#include "playtest/script.h"

using namespace playtest;

namespace {

// Takes whatever has arrived rather than waiting for the end, so that another program can drive the game line by line.
int Play(Session& session, int input, const std::string& scriptName) {
    // What has been read ends anywhere, even inside a line, so the unfinished tail waits in
    // partial for the next read.
    std::string pending(1 << 20, '\0'), partial;
    int lineNumber = 0;
    std::string line;
    try {
        for (bool atEnd = false; !atEnd;) {
            const ssize_t length = read(input, pending.data(), pending.size());
            atEnd = length <= 0;
            // The added newline completes a last line that had none, and the quit ends a script
            // that does not say so itself. "tap Ok" at the end becomes "tap Ok" and then "quit".
            const std::string text = partial + (atEnd ? "\nquit\n" : pending.substr(0, length));
            auto lines = engine::Split(text, '\n');
            // For "tap Ok\nwai" this keeps "wai" and runs only the first line.
            partial = lines.back();
            lines.pop_back();

            // The whole batch is previewed before its first line runs, so an "allow" takes effect
            // ahead of the commands above it that arrived with it.
            for (const std::string_view next : lines) Preview(session, next);
            for (const std::string_view next : lines) {
                // Blank lines and comments count too, which keeps the number in step with the
                // script.
                ++lineNumber;
                // A copy that outlives the batch, because the handler below prints it.
                line = next;
                if (!RunLine(session, line)) return 0;
            }
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}:{}: {}: {}\n", scriptName, lineNumber, line, error.what());
    }
    return 1;
}

}  // namespace

// The try spans the whole body, so a failure while the session is being set up also ends in a
// message and a 1.
int main(int argc, char** argv) try {
    SessionOptions options;
    std::optional<std::int64_t> now;
    std::array size{options.size.x, options.size.y};
    std::string script;

    CLI::App app("Plays Biscuit Lane from a script, without a window.");
    app.add_option("--home", options.home, "The data folder; a temporary one by default");
    app.add_option("--seed", options.seed, "Seeds the game's random numbers");
    app.add_option("--now", now, "The wall clock at the start, in Unix seconds");
    app.add_option("--size", size, "The window, as WxH")->delimiter('x')->check(CLI::Range(16, 8192));
    app.add_flag("--check-redraw", options.checksRedraw,
                 "Draws every frame only where it changed, and fails a shot that differs from a whole drawing");
    app.add_option("script", script, "The script; standard input by default")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    // Without the option, the default in SessionOptions stands.
    if (now) options.unixMillis = *now * 1000;
    options.size = {size[0], size[1]};

    Session session(options);
    return script.empty() ? Play(session, STDIN_FILENO, "input")
                          : Play(session, open(script.c_str(), O_RDONLY), script);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
