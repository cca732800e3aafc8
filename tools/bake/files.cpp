/*
 * Whole-file helpers that turn failed reads and writes into exceptions. A write goes to a
 * temporary file first and reaches its real name by a rename.
 */
#include "files.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "engine/storage/files.h"

namespace bake {

std::string ReadFile(const fs::path& file) {
    std::optional<std::string> content = engine::ReadFile(file);
    if (!content) throw std::runtime_error("cannot read " + file.string());
    return *std::move(content);
}

void WriteFile(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    const fs::path temporary = TemporaryName(file);
    std::ofstream stream(temporary, std::ios::binary);
    stream << content;
    // Closing flushes the buffer, so a late write error shows in the stream before the rename.
    stream.close();
    if (!stream) {
        fs::remove(temporary);
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(temporary, file);
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        // The leading dot also keeps unfinished temporary files out of the list.
        if (entry.is_directory() || path.filename().string().starts_with('.')) continue;
        if (extension.empty() || path.extension() == extension) files.push_back(path);
    }
    // Directory order is unspecified; sorting makes runs repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

fs::path TemporaryName(const fs::path& beside) {
    std::random_device random;
    // The same folder means the same file system, which the rename needs.
    return beside.parent_path() / fmt::format(".{:08x}{:08x}.tmp", random(), random());
}

}  // namespace bake
