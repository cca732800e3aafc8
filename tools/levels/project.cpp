/*
 * Reads and writes the project's files by paths relative to root. Everything goes through Read and
 * Write, which turn a failure into an exception that names the file. Levels are brought into
 * object style before parsing, and the hard moves pass between a JSON table and a map.
 */
#include "levels/project.h"

#include <fmt/ranges.h>

#include <stdexcept>

#include "engine/storage/files.h"
#include "framework/json/json.h"
#include "levels/level_writer.h"
#include "levels/saved_map.h"

namespace levels {
namespace {

constexpr std::string_view HardTable = "data/tables/LevelHardData.json";

}  // namespace

std::string Project::LevelFile(int level) {
    return fmt::format("data/Levels/{}.json", level);
}

std::string Project::Read(std::string_view file) const {
    if (std::optional<std::string> text = engine::ReadFile(root / file)) return *std::move(text);
    throw std::runtime_error(fmt::format("{} cannot be read", (root / file).string()));
}

void Project::Write(std::string_view file, std::string_view text) const {
    if (!engine::WriteFile(root / file, text, std::filesystem::perms{0644}))
        throw std::runtime_error(fmt::format("{} cannot be written", (root / file).string()));
}

match3::LevelLoader Project::ReadLevel(int level) const {
    const std::string file = LevelFile(level);
    try {
        // Parse gets the level's number from the caller, as the number comes from the file's name.
        return match3::LevelLoader::Parse(level, InObjectStyle(Read(file)));
    } catch (const std::runtime_error& fault) {
        // A parser's message need not say which level it was about, so the file is put in front.
        throw std::runtime_error(fmt::format("{}: {}", file, fault.what()));
    }
}

void Project::WriteLevel(const match3::LevelLoader& level) const {
    Write(LevelFile(level.Level), ToJson(level));
}

std::map<int, int> Project::ReadHardMoves() const {
    std::map<int, int> moves;
    const auto table = framework::JToken::Parse(Read(HardTable));
    // If a level has two rows, the later one wins.
    for (const framework::JToken& row : table.AsArray()) moves[row["Level"].AsInt()] = row["StepCount"].AsInt();
    return moves;
}

void Project::WriteHardMoves(const std::map<int, int>& moves) const {
    std::vector<std::string> rows;
    // The map runs in order of level, so the same moves give the same text whatever order the rows
    // had before.
    for (const auto& [level, count] : moves)
        rows.push_back(fmt::format(R"(  {{"Level": {}, "StepCount": {}}})", level, count));
    Write(HardTable, fmt::format("[\n{}\n]\n", fmt::join(rows, ",\n")));
}

}  // namespace levels
