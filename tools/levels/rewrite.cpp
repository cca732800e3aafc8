// Brings level files into the shipped form, from the one before the map editor could open them or as the editor saved
// them. What the game reads of a level never changes on the way.
#include <fmt/core.h>

#include <stdexcept>

#include "levels/commands.h"
#include "levels/level_writer.h"

namespace levels {

int Rewrite(const Project& project, const std::vector<int>& levels) {
    int changed = 0;
    for (const int number : levels) {
        const match3::LevelLoader level = project.ReadLevel(number);
        const std::string text = ToJson(level);
        if (match3::LevelLoader::Parse(number, text) != level)
            throw std::runtime_error(fmt::format("{} would not read the same", Project::LevelFile(number)));
        if (project.Read(Project::LevelFile(number)) == text) continue;
        project.Write(Project::LevelFile(number), text);
        ++changed;
    }
    return changed;
}

}  // namespace levels
