// What the JSON library raises.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace framework {

class JsonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JInvalidTypeException : public JsonException {
public:
    using JsonException::JsonException;
};

class JIndexOutOfRangeException : public JsonException {
public:
    using JsonException::JsonException;
};

// Trees are walked by recursion, so text from outside must not be free to choose how deep that goes.
inline constexpr std::size_t MaxJsonDepth = 512;

inline void CheckJsonDepth(std::size_t depth) {
    if (depth > MaxJsonDepth)
        throw JsonException("JSON is nested deeper than " + std::to_string(MaxJsonDepth) + " levels");
}

}  // namespace framework
