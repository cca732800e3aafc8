// Loads the baked content with the game's own code and reports all that is wrong with it.
#include <set>

#include "app/game.h"
#include "check/checks.h"
#include "engine/system/engine.h"
#include "framework/text/localization.h"

using namespace framework;

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "Usage: check_content PROJECT_FOLDER\n");
        return 2;
    }
    // A fault in the kit comes up once for every template that is built on it.
    std::set<std::string> faults;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error && faults.emplace(line).second) fmt::print(stderr, "{}\n", line);
    });

    const Engine running({});
    app::RegisterTypes();
    Localization::Use(LanguageEnum::en);
    check::CheckTemplates();
    check::CheckSources(argv[1]);
    check::CheckTableRules(argv[1]);
    check::CheckHomeTables(argv[1]);
    check::CheckStoryTables(argv[1]);
    check::CheckLevels();
    return faults.empty() ? 0 : 1;
}
