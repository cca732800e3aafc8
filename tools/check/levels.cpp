/*
 * Loads the levels from 1 to MaxLevel one by one, then compares those that passed with each other
 * and with the lessons. A level that is missing, does not parse or cannot be won is logged and
 * kept out of the list, so the later steps see only levels that loaded. The list stays in
 * ascending order of level, which the search for equal boards relies on.
 */
#include "check/checks.h"
#include "economy/inventory/common_service.h"
#include "engine/core/log.h"
#include "framework/json/json.h"
#include "framework/resources/resources.h"
#include "match3/level/level_check.h"
#include "match3/level/level_loader.h"
#include "match3/tutorial/lessons.h"

namespace check {

namespace {

// The map editor saves the properties and the tiles as lists, which the game does not read.
bool IsAsTheEditorSavedIt(const std::string& text) {
    const framework::JToken map = framework::JToken::OptParse(text);
    // Either list is enough to tell. Text that is not an object answers false and is left to the
    // loader to judge.
    return map.IsObject() && (map["properties"].IsArray() || map.Get("tilesets.0.tiles").IsArray());
}

}  // namespace

void CheckLevels() {
    std::vector<match3::LevelLoader> sound;
    for (int level = 1; level <= economy::CommonService::MaxLevel; ++level) {
        try {
            const auto text = framework::UResources::Load<std::string>(fmt::format("Levels/{}", level));
            if (!text) throw std::runtime_error("the file is missing");
            // Asked before the loader parses the text, so that the message names the command that
            // mends the file.
            if (IsAsTheEditorSavedIt(*text)) {
                throw std::runtime_error(
                    fmt::format("it is as the map editor saved it: `build/release/levels rewrite {}` brings it back "
                                "to the form that the game reads",
                                level));
            }
            match3::LevelLoader loader = match3::LevelLoader::Parse(level, *text);
            match3::CheckWinnable(loader);
            sound.push_back(std::move(loader));
        } catch (const std::exception& fault) {
            engine::Log::Error("data/Levels/{}.json: {}", level, fault.what());
        }
    }
    // Each level is its own board, so the later of two is the one to deal afresh.
    for (auto later = sound.begin(); later != sound.end(); ++later) {
        // Looks only at the levels before this one, so a pair is reported once and against the
        // later level. If 5, 9 and 12 share a board, 9 and 12 are both logged as having the board
        // of level 5.
        const auto earlier = std::find_if(sound.begin(), later, [&](const match3::LevelLoader& other) {
            return match3::HaveSameBoard(other, *later);
        });
        // With no match, find_if returns the end of its range, which here is the level itself.
        if (earlier != later) {
            engine::Log::Error("data/Levels/{}.json: it has the board of level {}", later->Level, earlier->Level);
        }
    }
    for (const std::string& fault : match3::CheckLessons(sound)) engine::Log::Error("{}", fault);
}

}  // namespace check
