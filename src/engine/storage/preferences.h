// The plain key-value store in which everything about the player is kept. Reads come from memory; the changes of one
// frame reach the disk together or not at all.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/preference_file.h"

namespace engine {

class Preferences {
public:
    // What TakeProblem can say.
    static constexpr std::string_view WriteFailed = "Your progress could not be saved. Is the disk full?";
    static constexpr std::string_view WriteRefused =
        "Your progress could not be saved, because its file or folder is read-only.";
    static constexpr std::string_view WriteMoved =
        "Your progress could not be saved, because its folder was moved, renamed or replaced while the game was "
        "running.";
    static constexpr std::string_view WriteBroken =
        "Your progress could not be saved, because the disk reported an error.";
    static constexpr std::string_view CopyRestored = "Your saved game was damaged, so an earlier copy was loaded.";
    static constexpr std::string_view SaveLost = "Your saved game was damaged and could not be restored.";
    static constexpr std::string_view PartLost = "Part of your saved game was damaged and could not be restored.";

    // With an empty path the entries live in memory only. Throws std::runtime_error, worded for the player, when
    // another copy of the game uses the folder or it cannot be written to.
    explicit Preferences(std::filesystem::path dataFolder);
    // Waits for what was committed. Changes made since the last commit are dropped.
    ~Preferences();

    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;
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

    // What the entry held at the last good start; empty when it was not there.
    std::string SafetyCopyString(std::string_view name) const;
    // An entry turned out to be damaged: the player is told, and the copy from the last good start stays as it is.
    void ReportDamage(bool restored);
    // Everything read so far was sound: the database as it stands now becomes the copy from the last good start.
    void KeepAsSafetyCopy();

private:
    class Writer;

    template <typename T>
    const T* Find(std::string_view name) const;
    void Set(std::string_view name, PreferenceValue value);

    PreferenceEntries entries, safetyCopy;
    PreferenceChanges changes;
    std::optional<std::string> loadProblem;
    bool isDamaged = false;
    std::unique_ptr<Writer> writer;
};

}  // namespace engine
