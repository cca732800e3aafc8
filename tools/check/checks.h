// The content checks. Each logs an error, beginning with file and line, for every fault that it finds.
#pragma once

#include <filesystem>

#include "engine/assets/value.h"

namespace check {

// Every template compiles, and the texts, sounds and templates that it names exist.
void CheckTemplates();
// Every text key, sound and screen that the code names in a literal exists.
void CheckSources(const std::filesystem::path& project);
// Every level is there, nothing in its file keeps it from being won, and what it lays is taught by then.
void CheckLevels();

// Every table in the project's data folder keeps the rules that a download of it must keep.
void CheckTableRules(const std::filesystem::path& project);
// What only the whole content shows: that each room's template and its table agree, and that the story can be finished.
void CheckHomeTables(const std::filesystem::path& project);
void CheckStoryTables(const std::filesystem::path& project);

void RequireAsset(engine::AssetKind kind, const std::string& name, std::string_view where);

}  // namespace check
