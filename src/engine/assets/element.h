// An XML element that remembers where it was written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Trees of elements are walked by recursion, so a file from outside must not be free to choose how deep that goes.
// The deepest screen is 10 deep; with uses stacked as high as they may go, a tree stays near two thousand.
inline constexpr int MaxElementDepth = 64;

struct Element {
    struct Attribute {
        std::string name, value;
        // "file:line", which can differ from the element's once templates are merged.
        std::string where;
    };

    std::string tag, where;
    std::vector<Attribute> attributes;
    std::vector<Element> children;

    // Throws ContentError, with file and line.
    static Element Parse(std::string_view xml, std::string_view file);

    const Attribute* Find(std::string_view name) const;
    // Empty when absent.
    std::string_view Get(std::string_view name) const;
    // Replaces an attribute of the same name.
    void Set(Attribute attribute);
    void Remove(std::string_view name);
};

// Throws ContentError.
[[noreturn]] void FailAt(std::string_view where, std::string_view problem);

}  // namespace engine
