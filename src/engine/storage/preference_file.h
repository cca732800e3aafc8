// The database behind the preference store, with its safety copy.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/storage/files.h"

struct sqlite3;

namespace engine {

using PreferenceValue = std::variant<std::string, int, float>;
using PreferenceEntries = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>>;  // No value: deleted.

class PreferenceFile {
public:
    enum class Origin { Intact, SafetyCopy, Lost };
    struct Content {
        PreferenceEntries entries;
        Origin origin = Origin::Intact;
    };

    // Takes the folder for this process; throws std::runtime_error when it cannot.
    explicit PreferenceFile(const std::filesystem::path& folder);

    // Opens the database. A damaged one is set aside and replaced by the copy from the last good start.
    Content Load();

    // Writes all of the changes or none.
    [[nodiscard]] bool Write(const PreferenceChanges& changes);

private:
    std::optional<PreferenceEntries> OpenUnlessDamaged();
    void SetAside();
    void RenewSafetyCopy();

    std::filesystem::path path;
    std::filesystem::path safetyCopy;
    std::optional<FileLock> lock;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace engine
