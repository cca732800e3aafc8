/*
 * Gives a job a folder of its own and runs programs one at a time, waiting for each. What a
 * program prints goes to the file "log" in that folder, which the next run overwrites, and comes
 * back as the result or inside the exception.
 */
#include "workbench.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "text_utils.h"

namespace bake {

Workbench::Workbench() : folder(TemporaryName(fs::temp_directory_path() / "bake")) {
    fs::create_directory(folder);
}

Workbench::~Workbench() {
    // With an error code, remove_all reports a failure instead of throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

std::string Workbench::Run(std::vector<std::string> command) const {
    // The extra element stays null and ends the list, as posix_spawnp requires.
    std::vector<char*> arguments(command.size() + 1);
    for (size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();

    const std::string log = File("log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the opening of the log, or errors would go to the old output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

    int status = 0;
    // A zero status means a normal exit with code 0; a signal makes it nonzero too.
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    std::string printed = ReadFile(log);
    if (!succeeded) throw std::runtime_error(fmt::format("{} failed: {}", command[0], Trim(printed)));
    return printed;
}

}  // namespace bake
