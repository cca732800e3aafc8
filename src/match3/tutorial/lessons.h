// Which tutorial teaches each kind of piece and obstacle that a level can lay, so that no player meets one unexplained.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace match3 {

class LevelLoader;

struct Lesson {
    std::string_view kind;
    // Whose tutorial teaches it.
    int level;
    // The tutorial lights every cell that holds it, so it must come on the level that first lays it. What the player
    // makes, such as a special biscuit, is taught by making it, and may be laid at any level from then on.
    bool isLit = true;
};

// The kinds that the level lays, by the names that lessons give them; plain biscuits and tiles are none.
std::vector<std::string_view> LaidKinds(const LevelLoader& level);

std::span<const Lesson> Lessons();

// A line for each kind that the levels, in order, lay before their tutorial or with none, and for each tutorial
// that lights a kind which its level does not lay.
std::vector<std::string> CheckLessons(std::span<const LevelLoader> levels, std::span<const Lesson> lessons = Lessons());

}  // namespace match3
