/*
 * Reads and replaces whole files and locks a file or folder through flock. Both writers go through
 * Replace, which fills a temporary neighbour and renames it over the target; they differ in
 * whether the data is synced first.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes or be interrupted by a signal, so the rest is
        // tried again.
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool Replace(const std::filesystem::path& path, std::string_view bytes, std::filesystem::perms permissions, bool sync) {
    std::error_code ignored;  // A folder that cannot be made shows up as a failure to open.
    std::filesystem::create_directories(path.parent_path(), ignored);

    // It stands in the same folder because a rename cannot cross file systems. O_TRUNC empties one
    // left by an earlier crash.
    const std::string temporary = path.string() + ".tmp";
    const int descriptor =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(permissions));
    if (descriptor < 0) return false;
    const bool written = WriteAll(descriptor, bytes) && (!sync || fdatasync(descriptor) == 0);
    // Closing comes first in the condition so that the descriptor is released even after a failed
    // write.
    if (close(descriptor) == 0 && written && rename(temporary.c_str(), path.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken fails here; an empty one gives an empty string,
    // not nothing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes, std::filesystem::perms permissions) {
    return Replace(path, bytes, permissions, true);
}

bool WriteFileUnsynced(const std::filesystem::path& path, std::string_view bytes) {
    return Replace(path, bytes, std::filesystem::perms{0600}, false);
}

// Close-on-exec keeps a program started from this process from inheriting the descriptor, and the
// lock with it.
FileLock::FileLock(const std::filesystem::path& path) : file(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (!file) throw std::system_error(errno, std::generic_category());
}

bool FileLock::TryLock() {
    // Returns at once if the lock is held, even by another FileLock in this process, since flock
    // belongs to the open file.
    return flock(file.Get(), LOCK_EX | LOCK_NB) == 0;
}

bool FileLock::IsAt(const std::filesystem::path& path) const {
    struct stat held = {};
    struct stat named = {};
    // An inode number is unique only within its device, so both must match; a missing path gives
    // false.
    return fstat(file.Get(), &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

}  // namespace engine
