// While it lives, standard error goes nowhere. The sound and display libraries print pages there about each driver that
// they try in vain; the game says what matters in one line of its own.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

class MutedTerminal {
public:
    MutedTerminal() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        if (saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedTerminal(const MutedTerminal&) = delete;
    MutedTerminal& operator=(const MutedTerminal&) = delete;
    ~MutedTerminal() {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved;
};

}  // namespace engine
