// Faults in the content. One fault does not stop the bake, so that a single run tells of them all.
#pragma once

#include <atomic>
#include <functional>
#include <stdexcept>

#include "files.h"

namespace bake {

struct Place {
    fs::path file;
    int line = 1;

    std::string Text() const { return file.string() + ":" + std::to_string(line); }
};

class ContentError : public std::runtime_error {
public:
    ContentError(const Place& place, const std::string& message)
        : std::runtime_error(place.Text() + ": error: " + message) {}
};

class Problems {
public:
    void Report(const ContentError& error);

    /// Runs the work and reports what it throws; an error with no place of its own is laid at the given one.
    bool Guard(const Place& place, const std::function<void()>& work);

    int Count() const { return count; }

private:
    std::atomic<int> count = 0;
};

}  // namespace bake
