/*
 * Carries a component through its created, enabled and disabled hooks as its own flag or its
 * object's activity changes, and starts routines with the component as their owner.
 */
#include "engine/scene/component.h"

#include "engine/routine/scheduler.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enable) {
    enabled = enable;
    // A template sets the flag before anything is created.
    if (created) Refresh();
}

RoutineHandle Component::Start(Routine routine) {
    return object->IsActive() ? Scheduler::Get().Start(this, std::move(routine)) : RoutineHandle();
}

void Component::StopAllRoutines() {
    Scheduler::Get().StopAll(this);
}

void Component::Refresh() {
    if (!created && object->IsActive()) {
        created = true;
        Guarded([this] { OnCreate(); });
    }
    const bool shouldRun = enabled && object->IsActive();
    // OnCreate may have called SetEnabled and so refreshed already; then nothing is left to send.
    if (shouldRun == running) return;
    running = shouldRun;
    if (running && !started) Scene::Get().starting.emplace_back(this);
    Guarded([this] { running ? OnEnable() : OnDisable(); });
}

}  // namespace engine
