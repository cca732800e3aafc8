// Whole-file reading and writing for the data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/file_descriptor.h"

namespace engine {

// The file's bytes, or nothing when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Creates the folders on the way and replaces the file in one step, so that a crash leaves the old content or the
// new one. Returns false, with the old content in place, when that fails.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes,
                             std::filesystem::perms permissions = std::filesystem::perms{0600});

// The same without waiting for the disk, for a file that a power cut may be allowed to damage.
[[nodiscard]] bool WriteFileUnsynced(const std::filesystem::path& path, std::string_view bytes);

// Keeps other processes from taking the same lock until it is destroyed or its process ends. It holds the open file
// itself, so deleting or replacing the name does not let anybody else in.
class FileLock {
public:
    // Throws std::system_error when the file or folder cannot be opened. Neither is created.
    explicit FileLock(const std::filesystem::path& path);

    [[nodiscard]] bool TryLock();
    // Whether the path still leads to the locked file or folder, which may have been moved or replaced since.
    [[nodiscard]] bool IsAt(const std::filesystem::path& path) const;

private:
    FileDescriptor file;
};

}  // namespace engine
