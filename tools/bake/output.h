// The baked data folder. It leaves unchanged files alone and remembers which files this run has asked for.
#pragma once

#include <set>

#include "files.h"

namespace bake {

class Output {
public:
    explicit Output(fs::path root) : root(std::move(root)) {}

    void Write(const fs::path& name, std::string_view content);

    /// For a file of the cache. These never change, so size and time tell whether the copy is of the same one.
    void CopyCached(const fs::path& name, const fs::path& cached);

    void Link(const fs::path& name, const fs::path& target);

    /// Removes what an earlier run made and this one did not.
    void RemoveStale();

    int ChangeCount() const { return changeCount; }

private:
    fs::path Claim(const fs::path& name);

    fs::path root;
    std::set<fs::path> claimed;
    int changeCount = 0;
};

}  // namespace bake
