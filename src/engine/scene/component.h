// A piece of behaviour or appearance on an object.
#pragma once

#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace engine {

class Object;
template <class T>
class Type;

class Component : public Tracked {
public:
    // Not yet set in the constructor: set-up belongs in OnCreate.
    Object* GetObject() const { return object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    // Enabled, and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return running; }

    // Runs the routine at once up to its first wait. It stops when the object is deactivated or destroyed, and does
    // not start on an inactive one.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines();

protected:
    // Inside the call that makes the object, or, for a hidden object, that first shows it.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, after the call that enabled it and before its first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only if it was created.
    virtual void OnDestroy() {}
    virtual void OnResize() {}
    // A child was added, removed, moved in the order, shown, hidden or resized.
    virtual void OnChildrenChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class Scene;
    friend class Template;

    // Private, since these defaults take the component off the frame's lists: override them, never call them.
    virtual void OnUpdate() { wantsUpdate = false; }
    // With the tweens, after every update: for animators, rigs and particles.
    virtual void OnAnimate() { wantsAnimate = false; }
    virtual void OnLateUpdate() { wantsLateUpdate = false; }

    // Sends whichever of the created, enabled and disabled hooks are due.
    void Refresh();

    Object* object = nullptr;
    bool enabled = true, created = false, running = false, started = false;
    bool wantsUpdate = true, wantsAnimate = true, wantsLateUpdate = true;
};

}  // namespace engine
