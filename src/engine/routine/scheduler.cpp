/*
 * Keeps started routines in a list and resumes each from the timed, fixed-step or end-of-frame
 * pass. Resume sets `running`, so that a Wait reached inside the coroutine can write its kind,
 * deadline and handle into the right Task, which later passes test. Stopping only sets a flag; the
 * coroutine frames of ended tasks are freed at the end of RunEndOfFrame.
 */
#include "engine/routine/scheduler.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace engine {

struct Task {
    Owner owner;
    Routine root;
    // The innermost of its nested routines.
    std::coroutine_handle<> waiting;
    Wait::Kind wait = Wait::Kind::GameTime;
    double until = 0;
    // When the wait began.
    std::int64_t frame = 0, pass = 0;
    bool ended = false;

    bool IsRunning() const { return !ended && owner.IsAlive(); }
};

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    const Scheduler& scheduler = Scheduler::Get();
    Task& task = *scheduler.running;
    task.waiting = waiting;
    task.wait = kind;
    task.until = (kind == Kind::RealTime ? Time::RealNow() : Time::Now()) + seconds;
    task.frame = Time::Frame();
    // Keeps the pass under way from resuming this task again, so a loop on NextFixedStep runs once
    // a step.
    task.pass = scheduler.pass;
}

bool RoutineHandle::IsRunning() const {
    const auto held = task.lock();
    return held && held->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto held = task.lock()) held->ended = true;
}

Routine RoutineHandle::operator co_await() const {
    return [](RoutineHandle other) -> Routine {
        while (other.IsRunning()) co_await NextFrame();
    }(*this);
}

Scheduler& Scheduler::Get() {
    return PerRun<Scheduler>();
}

RoutineHandle Scheduler::Start(Owner owner, Routine routine) {
    if (!routine.frame || !owner.IsAlive()) return {};
    const auto task = std::make_shared<Task>();
    task->owner = owner;
    // Must come before the move, which empties routine.frame.
    task->waiting = routine.frame;
    task->root = std::move(routine);
    tasks.push_back(task);
    Resume(*task);
    return RoutineHandle(task);
}

void Scheduler::StopAll(Owner owner) {
    for (const auto& task : tasks) {
        if (task->owner == owner) task->ended = true;
    }
}

void Scheduler::Resume(Task& task) {
    // A routine may start another before its own wait, so the outer task is put back afterwards.
    Task* const outer = std::exchange(running, &task);
    task.waiting.resume();
    running = outer;
    if (!task.root.frame.done()) return;
    task.ended = true;
    // Rethrows, within Guarded, whatever exception ended the routine.
    Guarded([&] { task.root.await_resume(); });
}

template <class IsDue>
void Scheduler::RunDue(IsDue isDue) {
    ++pass;
    // By index, since a resumed routine may start others.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        // The task lives outside the vector's own storage, so this reference outlasts a push_back.
        Task& task = *tasks[i];
        if (task.pass < pass && isDue(task) && task.IsRunning()) Resume(task);
    }
}

void Scheduler::RunTimed() {
    RunDue([frame = Time::Frame(), now = Time::Now(), realNow = Time::RealNow()](const Task& task) {
        // By its deadline alone NextFrame would be due at once; this holds it back until the frame
        // number moves on.
        if (task.frame == frame) return false;
        return (task.wait == Wait::Kind::GameTime && now >= task.until) ||
               (task.wait == Wait::Kind::RealTime && realNow >= task.until);
    });
}

void Scheduler::RunFixedStep() {
    RunDue([](const Task& task) { return task.wait == Wait::Kind::FixedStep; });
}

void Scheduler::RunEndOfFrame() {
    RunDue([](const Task& task) { return task.wait == Wait::Kind::EndOfFrame; });

    // Ended routines are freed away from the list, as the destructors of their locals may start or stop others.
    std::vector<Routine> ended;
    std::erase_if(tasks, [&](const std::shared_ptr<Task>& task) {
        if (task->IsRunning()) return false;
        ended.push_back(std::move(task->root));
        return true;
    });
}

}  // namespace engine
