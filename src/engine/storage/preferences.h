// The plain key-value store in which everything about the player is kept. Reads come from memory; the changes of one
// frame reach the disk together or not at all.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/preference_file.h"

namespace engine {

class Preferences {
public:
    // What TakeProblem can say.
    static constexpr std::string_view WriteFailed = "Your progress could not be saved. Is the disk full?";
    static constexpr std::string_view CopyRestored = "Your saved game was damaged, so an earlier copy was loaded.";
    static constexpr std::string_view SaveLost = "Your saved game was damaged and could not be restored.";

    // With an empty path the entries live in memory only. Throws std::runtime_error, worded for the player, when
    // another copy of the game uses the folder or it cannot be written to.
    explicit Preferences(std::filesystem::path dataFolder);
    // Waits for what was committed. Changes made since the last commit are dropped.
    ~Preferences();

    bool Has(std::string_view name) const;
    void Delete(std::string_view name);

    // An entry of another type counts as missing.
    std::string GetString(std::string_view name, std::string_view fallback = {}) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    float GetFloat(std::string_view name, float fallback = 0) const;

    void SetString(std::string_view name, std::string value);
    void SetInt(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);

    // Hands the changes since the last commit to the writing thread, as one transaction.
    void Commit();
    // Commits, and waits until everything is on disk or has failed to get there.
    void Flush();

    // Something that the player should be told, once.
    std::optional<std::string> TakeProblem();

private:
    class Writer;

    template <typename T>
    const T* Find(std::string_view name) const;
    void Set(std::string_view name, PreferenceValue value);

    PreferenceEntries entries;
    PreferenceChanges changes;
    std::optional<std::string> loadProblem;
    std::unique_ptr<Writer> writer;
};

}  // namespace engine
