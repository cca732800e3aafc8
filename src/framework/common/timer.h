// Delays, repetitions and routines for code that has no object of its own, and the queue in which pop-ups take turns.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/common/uses_engine.h"

namespace framework {

class Timer : public Component {
public:
    // Without a positive time it calls back before it returns. With a target, the call is dropped when the target is
    // destroyed first; a target that is only hidden still gets it.
    static RoutineHandle Schedule(Action cb, float time, Component* target = nullptr, bool realTime = false);
    // Never calls back without a positive time, and does not catch up on late repetitions.
    // Drops the calls scheduled on targets at or below root: a screen that goes back to its pool has ended.
    static void StopTargeting(const Object* root);
    static RoutineHandle LoopTask(Action cb, float time, bool realTime = false);
    static RoutineHandle EndOfFrame(Action cb);
    // The routine outlives its caller and the scene.
    static RoutineHandle RunRoutine(Routine routine);
    static void StopByThis(const RoutineHandle& task) { task.Stop(); }

    // Calls back, in turn, once no dialog is open. Only the call that finds the queue idle has its `wait` honoured.
    static void WaitDialog(Action cb, float wait = 0);
    // Whether anything lies over the menu stack's top page.
    static bool IsDialogShow();

    // True when the application pauses, false when it resumes.
    static Event<bool>& ApplicationPause() { return Ins().applicationPause; }

private:
    static Timer& Ins();
    void OnApplicationPause(bool paused) override { applicationPause(paused); }
    Routine RunQueue(float wait);

    struct Targeted {
        Ref<Object> object;
        RoutineHandle task;
    };

    std::vector<Targeted> targeted;
    std::deque<Action> waitQueue;
    RoutineHandle queueRunner;
    Event<bool> applicationPause;
};

}  // namespace framework
