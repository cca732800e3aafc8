// What the framework asks of the layers above it. They fill these in at the start; one left alone does nothing.
#pragma once

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "framework/common/uses_engine.h"

namespace framework {

struct Hooks {
    static Hooks& Get() { return PerRun<Hooks>(); }

    // A common dialog has opened.
    Action showBanner = [] {};
    // The new-day screen hands the music back.
    Action playHomeMusic = [] {};
    // Whether the client configuration holds true under the key, and the notice that it may have changed.
    std::function<bool(const std::string& key)> configFlag = [](const std::string&) { return false; };
    Event<> configChanged;
};

}  // namespace framework
