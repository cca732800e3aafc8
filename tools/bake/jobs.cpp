/*
 * Runs a list of jobs on several threads while the calling thread prints progress. Workers draw
 * job numbers from a shared counter until none are left, so a slow job holds up only its own
 * worker.
 */
#include "jobs.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

namespace bake {

void RunJobs(std::string_view title, const std::vector<Job>& jobs, Problems& problems) {
    using namespace std::chrono_literals;
    if (jobs.empty()) return;

    std::atomic<size_t> next = 0;
    std::atomic<size_t> done = 0;
    // hardware_concurrency may return 0, hence the lower bound; the early return above keeps the
    // upper bound from falling below it.
    std::vector<std::future<void>> workers(std::clamp<size_t>(std::thread::hardware_concurrency(), 1, jobs.size()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t index = next++; index < jobs.size(); index = next++) {
                problems.Guard(jobs[index].place, jobs[index].work);
                // Failed jobs count as well, so the total is still reached.
                ++done;
            }
        });
    }

    // A terminal gets one line that counts up; a log gets a line now and then.
    const bool isTerminal = isatty(STDOUT_FILENO) != 0;
    const auto show = [&](char end) {
        fmt::print("{} {}/{}{}", title, done.load(), jobs.size(), end);
        std::fflush(stdout);
    };
    for (const auto& worker : workers) {
        while (worker.wait_for(isTerminal ? 100ms : 15s) == std::future_status::timeout) show(isTerminal ? '\r' : '\n');
    }
    show('\n');
}

}  // namespace bake
