// Runs the programs that make sound for the bake.
#pragma once

#include "files.h"

namespace bake {

/// A temporary folder for a job's files, removed with the object.
class Workbench {
public:
    Workbench();
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    std::string File(std::string_view name) const { return folder / name; }

    /// No shell is involved. Returns all that the program printed, and throws with it when the program fails.
    std::string Run(std::vector<std::string> command) const;

private:
    fs::path folder;
};

}  // namespace bake
