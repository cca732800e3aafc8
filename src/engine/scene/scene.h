// Owns every object and runs the components' part of a frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace engine {

class Scene {
public:
    static Scene& Get();
    ~Scene();

    // At the next frame's start, destroys all that is not kept and instantiates the template "Scenes/<name>".
    void Load(std::string name);
    void KeepAcrossLoads(Object* root);
    // The roots that belong to the loaded scene, without the kept ones.
    std::vector<Object*> SceneRoots() const;
    const std::vector<Object*>& Roots() const { return roots; }

    Event<const std::string&> loaded;

    // ---- The steps of a frame, in the engine's hands.
    void RunPendingLoad();
    void RunStarts();
    void RunUpdates();
    void RunAnimation();
    void RunLateUpdates();
    void RunDestruction();
    void SendPause(bool paused);
    void SendQuit();
    // Frees every object without calling a hook.
    void Clear();

private:
    friend class Object;
    friend class Component;

    struct Doom {
        Ref<Object> object;
        double time;
    };
    using Components = std::vector<Ref<Component>>;

    static void Run(Components& list, void (Component::*hook)(), bool Component::*wanted);
    static void Free(Object* object);
    Components CreatedComponents() const;

    std::vector<Object*> roots;
    std::vector<Doom> doomed;
    std::vector<Object*> graveyard;
    Components starting, updating, animating, lateUpdating;
    std::string pendingLoad;
};

}  // namespace engine
