// The screen objects that one call opened, such as a backdrop, the currency bar and a dialog. They close together.
#pragma once

#include <memory>
#include <span>

#include "engine/scene/object.h"
#include "framework/common/uses_engine.h"

namespace framework {

class UIStack;

// A handle that is safe to keep after the group has closed; the default one has.
class UIGroup {
public:
    bool IsOpen() const;
    // Bottom first.
    std::span<const Ref<Object>> Objects() const;
    // Closes this group wherever it lies, and does nothing the second time.
    void BackThis() const;

    bool operator==(const UIGroup&) const = default;

private:
    friend UIStack;

    struct State {
        Ref<UIStack> stack;
        Ref<Object> groupObject;
        std::vector<Ref<Object>> objects;
        bool isOpen = true;
    };
    std::shared_ptr<State> state;
};

}  // namespace framework
