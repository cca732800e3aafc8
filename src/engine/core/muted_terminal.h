// While it lives, standard error goes nowhere. The sound and display libraries print pages there about each driver that
// they try in vain; the game says what matters in one line of its own.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/file_descriptor.h"

namespace engine {

class MutedTerminal {
public:
    MutedTerminal() : saved(dup(STDERR_FILENO)) {
        const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
        if (nowhere && saved) dup2(nowhere.Get(), STDERR_FILENO);
    }
    MutedTerminal(MutedTerminal&&) = delete;
    MutedTerminal& operator=(MutedTerminal&&) = delete;
    ~MutedTerminal() {
        if (saved) dup2(saved.Get(), STDERR_FILENO);
    }

private:
    FileDescriptor saved;
};

}  // namespace engine
