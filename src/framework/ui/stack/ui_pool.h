// Makes screen objects, and keeps those that are closed without being destroyed for the next opening.
#pragma once

#include "engine/assets/template.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace framework {

class UIPool : public Component {
public:
    Object* Spawn(const Template& screen);
    // Ignores an object that did not come from Spawn.
    void Despawn(Object* object, bool destroy = true);
    // Forgets every object, without notifying any.
    void Clean(bool destroy);

protected:
    // Goes over the screen components of the object's root; a notification may destroy any of them.
    static void ForEachBehaviour(const Object* object, const std::function<void(UIBehaviour&)>& notify);

private:
    struct Entry {
        const Template* screen;
        Ref<Object> object;
    };

    Object* TakeDespawned(const Template& screen);

    std::vector<Entry> spawned, despawned;
};

}  // namespace framework
