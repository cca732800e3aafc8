/*
 * Brings the output folder up to date with few writes. Write, CopyCached and Link claim their name
 * before they look for changes, so even an untouched file is known to RemoveStale, which has to
 * run last.
 */
#include "output.h"

#include <array>

namespace bake {
namespace {

// Nothing outside these is ever removed, so a mistyped output folder does little harm.
constexpr std::array BakedFolders{"fonts", "pictures", "resources", "rigs", "sound", "templates"};

}  // namespace

void Output::Write(const fs::path& name, std::string_view content) {
    const fs::path file = Claim(name);
    if (fs::exists(file) && ReadFile(file) == content) return;
    WriteFile(file, content);
    ++changeCount;
}

void Output::CopyCached(const fs::path& name, const fs::path& cached) {
    const fs::path file = Claim(name);
    const auto time = fs::last_write_time(cached);
    if (fs::exists(file) && fs::last_write_time(file) == time && fs::file_size(file) == fs::file_size(cached)) return;
    WriteFile(file, ReadFile(cached));
    // Takes over the cached file's time, which the comparison above looks for on the next run.
    fs::last_write_time(file, time);
    ++changeCount;
}

void Output::Link(const fs::path& name, const fs::path& target) {
    const fs::path file = Claim(name);
    if (fs::is_symlink(file) && fs::read_symlink(file) == target) return;
    fs::create_directories(file.parent_path());
    // create_symlink fails when the name is taken, so an old file or link goes first.
    fs::remove(file);
    fs::create_symlink(target, file);
    ++changeCount;
}

void Output::RemoveStale() {
    for (const char* folder : BakedFolders) {
        for (const fs::path& file : ListFiles(root / folder)) {
            if (!claimed.contains(file)) changeCount += fs::remove(file);
        }
    }
}

fs::path Output::Claim(const fs::path& name) {
    const auto [file, isNew] = claimed.insert(root / name);
    // Throws even when both sources would make the same content.
    if (!isNew) throw std::runtime_error("another source also makes " + name.string());
    return *file;
}

}  // namespace bake
