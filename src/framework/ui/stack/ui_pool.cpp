/*
 * Spawn reuses a waiting object of the same template or makes a new one, and Despawn destroys it
 * or puts it back to wait. An object is listed as spawned or as despawned, never both, and its
 * screen components are told of each change.
 */
#include "framework/ui/stack/ui_pool.h"

#include "engine/core/log.h"
#include "framework/common/timer.h"

namespace framework {

Object* UIPool::Spawn(const Template& screen) {
    Object* object = TakeDespawned(screen);
    if (!object) object = screen.Instantiate(GetObject());
    // Objects destroyed elsewhere never pass through Despawn, so their entries are dropped here.
    std::erase_if(spawned, [](const Entry& entry) { return !entry.object; });
    spawned.push_back({&screen, object});
    object->SetActive(true);
    ForEachBehaviour(object, &UIBehaviour::OnUISpawned);
    return object;
}

Object* UIPool::TakeDespawned(const Template& screen) {
    while (true) {
        const auto waiting = std::ranges::find(despawned, &screen, &Entry::screen);
        if (waiting == despawned.end()) return nullptr;
        Object* object = waiting->object;
        // Removed before the check, so that a dead instance is not found again on the next round.
        despawned.erase(waiting);
        if (object && !object->IsMarkedForDestruction()) return object;
        Log::Error("生成物体:{}时出错，回收池中的一个实例为空，你是否手动的销毁了该物体", screen.Path());
    }
}

void UIPool::Despawn(Object* object, bool destroy) {
    const auto found = std::ranges::find(spawned, object, [](const Entry& entry) { return entry.object.Get(); });
    if (!object || found == spawned.end()) return;
    // Copied and erased before the notification, so a screen that despawns itself again in
    // OnUIDespawn is ignored.
    const Entry entry = *found;
    spawned.erase(found);

    ForEachBehaviour(object, &UIBehaviour::OnUIDespawn);
    if (!entry.object) return;
    if (destroy) return object->Destroy();
    // The object lives on while it waits, so timers aimed at it have to be stopped by hand.
    Timer::StopTargeting(object);
    object->SetActive(false);
    object->SetParent(GetObject());
    despawned.push_back(entry);
}

void UIPool::Clean(bool destroy) {
    for (auto* entries : {&spawned, &despawned}) {
        // The list is emptied first, so the loop runs over a copy that nothing else can change.
        for (const Entry& entry : std::exchange(*entries, {})) {
            if (destroy && entry.object) entry.object->Destroy();
        }
    }
}

void UIPool::ForEachBehaviour(const Object* object, const std::function<void(UIBehaviour&)>& notify) {
    if (!object) return;
    for (UIBehaviour* behaviour : object->GetAll<UIBehaviour>()) {
        if (behaviour->IsAlive()) notify(*behaviour);
    }
}

}  // namespace framework
