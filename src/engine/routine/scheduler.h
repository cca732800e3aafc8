// Keeps the started routines and resumes each when its wait is over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace engine {

class Scheduler {
public:
    static Scheduler& Get();

    // Runs the routine up to its first wait.
    RoutineHandle Start(Owner owner, Routine routine);
    void StopAll(Owner owner);

    void RunTimed();
    void RunFixedStep();
    void RunEndOfFrame();

private:
    friend struct Wait;

    template <class IsDue>
    void RunDue(IsDue isDue);
    void Resume(Task& task);

    std::vector<std::shared_ptr<Task>> tasks;
    Task* running = nullptr;
    std::int64_t pass = 0;
};

}  // namespace engine
