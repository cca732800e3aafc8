/*
 * Runs the steps of a frame over the object tree, handing work on through lists. RunPendingLoad
 * swaps the scene's objects for a requested template. RunStarts moves components from the starting
 * list to the three per-frame lists and calls OnStart, and the update steps walk those lists
 * through Run. RunDestruction ends the objects that are due and then frees the graveyard.
 */
#include "engine/scene/scene.h"

#include "engine/assets/template.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace engine {

Scene& Scene::Get() {
    return PerRun<Scene>();
}

Scene::~Scene() {
    Clear();
}

void Scene::Clear() {
    for (Object* root : roots) root->ExpireAll();
    for (Object* root : std::exchange(roots, {})) Free(root);
    for (Object* dead : std::exchange(graveyard, {})) Free(dead);
}

void Scene::Free(Object* object) {
    // Children are held by bare pointers, so deleting the parent alone would leak them.
    for (Object* child : object->children) Free(child);
    delete object;
}

void Scene::Load(std::string name) {
    pendingLoad = std::move(name);
}

void Scene::KeepAcrossLoads(Object* root) {
    root->keptAcrossScenes = true;
}

std::vector<Object*> Scene::SceneRoots() const {
    std::vector<Object*> own = roots;
    std::erase_if(own, [](const Object* root) { return root->keptAcrossScenes; });
    return own;
}

void Scene::RunPendingLoad() {
    if (pendingLoad.empty()) return;
    // The name is taken out first, so a Load called from a hook or the loaded event stays pending
    // for the next call.
    const std::string name = std::exchange(pendingLoad, {});
    for (Object* root : SceneRoots()) root->DestroyNow();
    Guarded([&] {
        Instantiate("Scenes/" + name);
        loaded(name);
    });
}

void Scene::RunStarts() {
    while (!starting.empty()) {
        for (Component* component : std::exchange(starting, {})) {
            // A component that is not running leaves the queue with started still false, as the
            // exchange comes last; a second entry for a started one is skipped.
            if (!component || !component->running || std::exchange(component->started, true)) continue;
            for (Components* list : {&updating, &animating, &lateUpdating}) list->emplace_back(component);
            Guarded([&] { component->OnStart(); });
        }
    }
}

// Only RunStarts adds to these lists, so they hold still while they are walked.
void Scene::Run(Components& list, void (Component::*hook)(), bool Component::*wanted) {
    // The flag is read after the hook, so a hook that clears it takes its component off the list
    // in the same pass.
    std::erase_if(list, [&](Component* component) {
        if (!component) return true;
        if (component->running) Guarded([&] { (component->*hook)(); });
        return !(component->*wanted);
    });
}

void Scene::RunUpdates() {
    Run(updating, &Component::OnUpdate, &Component::wantsUpdate);
}

void Scene::RunAnimation() {
    Run(animating, &Component::OnAnimate, &Component::wantsAnimate);
}

void Scene::RunLateUpdates() {
    Run(lateUpdating, &Component::OnLateUpdate, &Component::wantsLateUpdate);
}

void Scene::RunDestruction() {
    // By index, since a destroyed hook may doom more objects.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (Object* object = doomed[i].object; object && doomed[i].time <= Time::Now()) object->DestroyNow();
    }
    // Entries with a later time keep their handle and wait; those whose object is already
    // destroyed go.
    std::erase_if(doomed, [](const Doom& doom) { return !doom.object; });
    for (Object* dead : std::exchange(graveyard, {})) Free(dead);
}

Scene::Components Scene::CreatedComponents() const {
    // Handles and not bare pointers, since the hook of one component may destroy another that is
    // still to come.
    Components all;
    for (const Object* root : roots) {
        for (Component* component : root->GetAllInChildren<Component>()) {
            if (component->created) all.emplace_back(component);
        }
    }
    return all;
}

void Scene::SendPause(bool paused) {
    for (Component* component : CreatedComponents()) {
        if (component) Guarded([&] { component->OnApplicationPause(paused); });
    }
}

void Scene::SendQuit() {
    for (Component* component : CreatedComponents()) {
        if (component) Guarded([&] { component->OnApplicationQuit(); });
    }
}

}  // namespace engine
