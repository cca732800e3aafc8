// Slow results, each filed under a digest of all that went into it. Presets share it, and it may be deleted at will.
#pragma once

#include "files.h"

namespace bake {

/// 32 hexadecimal digits that stand for the content.
std::string Digest(std::string_view content);

class Cache {
public:
    explicit Cache(fs::path root) : root(std::move(root)) {}

    fs::path File(const std::string& key) const { return root / key.substr(0, 2) / key; }
    bool Has(const std::string& key) const { return fs::exists(File(key)); }
    std::string Read(const std::string& key) const { return ReadFile(File(key)); }
    void Write(const std::string& key, std::string_view content) const { WriteFile(File(key), content); }

private:
    fs::path root;
};

}  // namespace bake
