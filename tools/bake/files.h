// Whole-file reading and writing, safe when several bakes share a folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// Throws when the file cannot be read.
std::string ReadFile(const fs::path& file);

/// Readers see the old content or the new, never a part. Makes the folders that are missing.
void WriteFile(const fs::path& file, std::string_view content);

/// The files under a folder, sorted and without hidden ones; none when there is no such folder.
std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension = {});

/// A name beside the given one that no other thread or process uses.
fs::path TemporaryName(const fs::path& beside);

}  // namespace bake
