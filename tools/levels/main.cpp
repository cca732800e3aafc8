// Makes the levels, measures them and records their wins: see docs/levels.md.
#include <CLI/CLI.hpp>

#include "levels/commands.h"
#include "levels/pictures.h"

using namespace levels;

// Binds the options to local variables and lets CLI11 run the chosen command's callback inside
// parse, so whatever a command throws ends up in the handlers below. Commands share the variables
// for the seed and the chosen levels, which works because exactly one command runs.
int main(int argc, char** argv) {
    std::string folder = ".", sheetFile;
    std::uint64_t seed = 1;
    std::vector<int> chosen;
    bool isGood = true;

    CLI::App app("Makes and measures the levels of Biscuit Lane.");
    app.require_subcommand(1);
    app.add_option("--project", folder, "The source tree")->capture_default_str();

    CLI::App* const make = app.add_subcommand("make", "Deal and tune levels, and write their files");
    make->add_option("levels", chosen, "Only these")->check(CLI::Range(FirstDealtLevel, LastLevel));
    make->add_option("--seed", seed, "The same seed gives the same files")->capture_default_str();
    // Without chosen levels it makes all from FirstDealtLevel on.
    make->callback([&] { Make(Project(folder), chosen.empty() ? LevelsFrom(FirstDealtLevel) : chosen, seed); });

    CLI::App* const measure =
        app.add_subcommand("measure", "Play every level 100 times, and write the figures to docs/");
    measure->add_option("--seed", seed, "Which plays; the tuning uses none of them")
        ->check(CLI::Range(1, 10'000))
        ->capture_default_str();
    // A false result does not stop the program here but turns into exit code 1 after parsing.
    measure->callback([&] { isGood = Measure(Project(folder), seed); });

    CLI::App* const rewrite =
        app.add_subcommand("rewrite", "Write level files, also as the map editor saved them, in the shipped form");
    rewrite->add_option("levels", chosen, "Only these")->check(CLI::Range(1, LastLevel));
    rewrite->callback([&] {
        const int changed = Rewrite(Project(folder), chosen.empty() ? LevelsFrom(1) : chosen);
        fmt::print("Level files rewritten: {}\n", changed);
    });

    app.add_subcommand("record", "Record the wins that the tests replay")->callback([&] { Record(Project(folder)); });

    CLI::App* const sheet = app.add_subcommand("sheet", "Draw all boards on one sheet");
    sheet->add_option("file", sheetFile, "An SVG file, from the source tree")->required();
    // Reads every level before it writes, so a level that fails to load leaves the sheet
    // untouched.
    sheet->callback([&] {
        const Project project(folder);
        std::vector<match3::LevelLoader> all;
        for (const int level : LevelsFrom(1)) all.push_back(project.ReadLevel(level));
        project.Write(sheetFile, DrawContactSheet(all));
    });

    try {
        app.parse(argc, argv);
        return isGood ? 0 : 1;
    } catch (const CLI::ParseError& error) {
        // This handler must come first, since ParseError is also a std::exception. A request for
        // help arrives here as well; exit prints the text and returns the matching code.
        return app.exit(error);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return 1;
    }
}
