// The content checks. Each logs an error, beginning with file and line, for every fault that it finds.
#pragma once

#include <filesystem>

namespace check {

// Every template compiles, and the texts, sounds and templates that it names exist.
void CheckTemplates();
// Every text key, sound and screen that the code names in a literal exists.
void CheckSources(const std::filesystem::path& project);

}  // namespace check
