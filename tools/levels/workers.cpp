/*
 * Forks the workers and lets them draw levels from a counter in shared memory, so a slow level
 * holds up only the worker that has it. Results come back as files named after their level, since
 * what a worker keeps in its own memory is lost to the parent. The parent reads them once all
 * workers have ended, and takes an absent file for a failure.
 */
#include "levels/workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/animation/effect_pool.h"
#include "engine/storage/files.h"
#include "playtest/bot/bare_board.h"
#include "playtest/temporary_folder.h"

namespace levels {
namespace {

struct Progress {
    std::atomic<int> taken = 0, done = 0;
};

// Has to run before the fork: MAP_SHARED then lets all workers count on the same atomics, where
// ordinary memory would give each its own copy.
auto ShareProgress() {
    void* const memory = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("there is no memory to share");
    const auto unmap = [](Progress* progress) { munmap(progress, sizeof(Progress)); };
    return std::unique_ptr<Progress, decltype(unmap)>(new (memory) Progress);
}

}  // namespace

std::map<int, std::string> ForEachLevel(std::string_view doing, const std::vector<int>& levels,
                                        const std::function<std::string(int)>& work) {
    const int count = static_cast<int>(levels.size());
    const playtest::TemporaryFolder folder;
    const auto resultFile = [&](int level) { return folder.Path() / std::to_string(level); };
    const auto progress = ShareProgress();

    const auto runWorker = [&] {
        const playtest::BareEngine running;
        engine::EffectPool::TurnOff();
        // Each index is handed out once: with 3 levels and 2 workers, 0, 1 and 2 are worked on,
        // and drawing 3 and 4 ends the loops.
        for (int index = progress->taken++; index < count; index = progress->taken++) {
            try {
                if (!engine::WriteFileUnsynced(resultFile(levels[index]), work(levels[index]))) return;
            } catch (const std::exception& fault) {
                // The level leaves no file, so the parent throws for it later, while this worker
                // goes on.
                fmt::print(stderr, "\nLevel {}: {}\n", levels[index], fault.what());
            }
            fmt::print(stderr, "\r{}: {} of {}", doing, ++progress->done, count);
        }
    };
    for (unsigned core = 0; core < std::max(1u, std::thread::hardware_concurrency()); ++core) {
        if (fork() != 0) continue;
        runWorker();
        // The folder is the parent's to remove.
        _exit(0);
    }
    while (wait(nullptr) > 0) {
    }
    fmt::print(stderr, "\n");

    std::map<int, std::string> results;
    for (const int level : levels) {
        std::optional<std::string> result = engine::ReadFile(resultFile(level));
        if (!result) throw std::runtime_error(fmt::format("level {} gave no result", level));
        results[level] = *std::move(result);
    }
    return results;
}

}  // namespace levels
