// Lets a second start bring the running copy's window to the front, as desktop programs do, instead of opening a
// window or a box of its own. The copies meet at a local socket named after the data folder and the user.
#pragma once

#include <chrono>
#include <filesystem>

#include "engine/core/file_descriptor.h"

namespace engine {

class RunningCopy {
public:
    // The copy that holds the data folder listens for the ones started after it. Without a socket it just goes on.
    explicit RunningCopy(const std::filesystem::path& dataFolder);

    // Whether a later copy has called since the last look. The callers are answered: the window is to come forward.
    bool TakeCall();

    enum class Reply { NobodyThere, NoAnswer, CameForward };
    // Asks the copy that holds the folder to come forward. One that does not listen yet, because it is still
    // starting, is called again for up to `patience`; one that listens has a few seconds to answer.
    static Reply Call(const std::filesystem::path& dataFolder, std::chrono::milliseconds patience);

private:
    FileDescriptor listener;
};

}  // namespace engine
