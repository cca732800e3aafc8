/*
 * Runs callbacks later, repeatedly or in turn by wrapping each in a coroutine started on one
 * lasting Timer component. Schedule, LoopTask and EndOfFrame build their routine from CallAfter or
 * CallEvery and pass it through RunRoutine. Schedule also records calls that have a target, so
 * that StopTargeting can find them by walking up the object tree. WaitDialog takes another path:
 * it fills waitQueue, which a single RunQueue routine empties whenever IsDialogShow reports
 * nothing open.
 */
#include "framework/common/timer.h"

#include "framework/common/lasting_object.h"
#include "framework/ui/stack/ui_mod.h"

namespace framework {
namespace {

constexpr float DialogPollSeconds = 0.5f;

Wait Delay(float time, bool realTime) {
    return realTime ? RealSeconds(time) : Seconds(time);
}

// The parameters are taken by value because the coroutine outlives its caller and must hold its
// own copies. An empty wait skips the co_await altogether, so the callback runs without a
// suspension.
Routine CallAfter(std::optional<Wait> wait, Action cb) {
    if (wait) co_await *wait;
    if (cb) cb();
}

Routine CallEvery(Wait wait, Action cb) {
    // Without this test a zero period would give a loop that never really waits. The wait comes
    // before the call, so the first call is one full period away, and the time a callback takes
    // adds to the interval.
    while (wait.seconds > 0) {
        co_await wait;
        // One bad tick must not end a clock that the whole run depends on, such as the periodic save.
        if (cb) Guarded(cb);
    }
}

}  // namespace

Timer& Timer::Ins() {
    return Lasting<Timer>("Timer[auto]");
}

RoutineHandle Timer::Schedule(Action cb, float time, Component* target, bool realTime) {
    // Not a routine of the target's own: those stop while it is hidden, and the call must wait for it.
    if (target) cb = Bind(target, std::move(cb));
    const auto wait = time > 0 ? std::optional(Delay(time, realTime)) : std::nullopt;
    const RoutineHandle task = RunRoutine(CallAfter(wait, std::move(cb)));
    // A call without a delay has already finished here and needs no entry.
    if (target && task.IsRunning()) {
        // Finished calls are removed only here, before each new entry, which keeps the list close
        // to the calls still pending.
        std::erase_if(Ins().targeted, [](const Targeted& entry) { return !entry.task.IsRunning(); });
        Ins().targeted.push_back({target->GetObject(), task});
    }
    return task;
}

// Climbs from each target's object to the top of its tree. For a target on C, below B, below A,
// StopTargeting(A) visits C, B and A and stops the call at A. A destroyed target gives null and is
// passed over, and a null root matches nothing. Stopped entries stay in the list until the next
// Schedule with a target.
void Timer::StopTargeting(const Object* root) {
    for (const Targeted& entry : Ins().targeted) {
        for (const Object* object = entry.object.Get(); object; object = object->Parent()) {
            if (object == root) entry.task.Stop();
        }
    }
}

RoutineHandle Timer::LoopTask(Action cb, float time, bool realTime) {
    return RunRoutine(CallEvery(Delay(time, realTime), std::move(cb)));
}
RoutineHandle Timer::EndOfFrame(Action cb) {
    // The qualifier is needed because the member of the same name hides the engine's function.
    return RunRoutine(CallAfter(engine::EndOfFrame(), std::move(cb)));
}
RoutineHandle Timer::RunRoutine(Routine routine) {
    return Ins().Start(std::move(routine));
}

void Timer::WaitDialog(Action cb, float wait) {
    Timer& timer = Ins();
    timer.waitQueue.push_back(std::move(cb));
    // A callback that itself calls WaitDialog finds the runner still running, so its entry just
    // joins the queue.
    if (!timer.queueRunner.IsRunning()) timer.queueRunner = timer.Start(timer.RunQueue(wait));
}

bool Timer::IsDialogShow() {
    // Without a menu nothing counts as a dialog, so the queue runs freely. One group is the page
    // itself; from two on, something lies over it.
    return ModMenu::Ins() && ModMenu::Ins()->GroupsOnTopPage() > 1;
}

Routine Timer::RunQueue(float wait) {
    // This suspension lets WaitDialog store the handle in queueRunner before any callback runs.
    // Otherwise a nested WaitDialog would see an idle queue and start a second runner.
    co_await NextFrame();
    if (wait > 0) co_await RealSeconds(wait);
    while (!waitQueue.empty()) {
        while (IsDialogShow()) co_await RealSeconds(DialogPollSeconds);
        // The callback leaves the queue before it runs, so a failing one is not met again. The
        // dialog check is repeated before each entry, so a dialog opened by one callback holds
        // back the next.
        const Action next = std::move(waitQueue.front());
        waitQueue.pop_front();
        Guarded(next);
    }
}

}  // namespace framework
