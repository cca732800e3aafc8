/*
 * Prints each fault to stderr and counts it, and turns exceptions into such reports.
 */
#include "problems.h"

#include <fmt/core.h>

namespace bake {

void Problems::Report(const ContentError& error) {
    ++count;
    fmt::print(stderr, "{}\n", error.what());
}

bool Problems::Guard(const Place& place, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const ContentError& error) {
        // Caught first, because its message already names a place.
        Report(error);
    } catch (const std::exception& error) {
        Report({place, error.what()});
    }
    return false;
}

}  // namespace bake
