// The database behind the preference store, with its safety copy.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/storage/files.h"

struct sqlite3;

namespace engine {

using PreferenceValue = std::variant<std::string, int, float>;
using PreferenceEntries = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>>;  // No value: deleted.

// Another copy of the game holds the data folder.
class FolderInUse : public std::runtime_error {
public:
    FolderInUse() : std::runtime_error("Another copy of the game is already running.") {}
};

class PreferenceFile {
public:
    enum class Origin { Intact, SafetyCopy, Lost };
    struct Content {
        PreferenceEntries entries;
        // What the copy from the last good start holds, so that a single damaged entry can be taken from it.
        PreferenceEntries safetyCopy;
        Origin origin = Origin::Intact;
    };
    enum class Fault { None, Full, ReadOnly, Moved, Other };

    // Takes the folder for this process; throws FolderInUse while another holds it, std::runtime_error when it cannot.
    explicit PreferenceFile(const std::filesystem::path& folder);

    // Opens the database. A damaged one is set aside and replaced by the copy from the last good start. Throws
    // std::runtime_error, worded for the player, when neither can be done.
    Content Load();

    // Writes all of the changes or none.
    [[nodiscard]] Fault Write(const PreferenceChanges& changes);
    // Makes the database as it is now the copy that stands in for it when it is damaged.
    void RenewSafetyCopy();

private:
    std::optional<PreferenceEntries> OpenUnlessDamaged(bool isNew);
    Content Restore();
    void SetAside(const std::filesystem::path& file);

    std::filesystem::path path;
    std::filesystem::path safetyCopy;
    std::optional<FileLock> lock;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace engine
