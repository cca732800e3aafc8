// Global state that ends with the engine, so that a test can start the game afresh in the same process.
#pragma once

#include <utility>

namespace engine {

void AtEndOfRun(void (*cleanUp)());
// Runs the clean-ups, newest first.
void EndRun();

// The run's one T, made on first use. Use it in place of a mutable static (a static Ref needs no help).
template <class T>
T& PerRun() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        AtEndOfRun([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

}  // namespace engine
