// The files of the source tree that this tool reads and writes. All throw std::runtime_error when they cannot.
#pragma once

#include <filesystem>
#include <map>

#include "match3/level/level_loader.h"

namespace levels {

class Project {
public:
    explicit Project(std::filesystem::path folder) : root(std::move(folder)) {}

    std::string Read(std::string_view file) const;
    void Write(std::string_view file, std::string_view text) const;

    static std::string LevelFile(int level);
    // Also a map as the map editor saved it.
    match3::LevelLoader ReadLevel(int level) const;
    void WriteLevel(const match3::LevelLoader& level) const;

    // From a level to the moves of its hard form.
    std::map<int, int> ReadHardMoves() const;
    void WriteHardMoves(const std::map<int, int>& moves) const;

private:
    std::filesystem::path root;
};

}  // namespace levels
