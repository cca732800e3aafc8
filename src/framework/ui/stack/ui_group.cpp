/*
 * Answers from the state that all copies of a handle share, so closing through one copy closes
 * them all.
 */
#include "framework/ui/stack/ui_group.h"

#include "framework/ui/stack/ui_stack.h"

namespace framework {

bool UIGroup::IsOpen() const {
    return state && state->isOpen && state->stack;
}

std::span<const Ref<Object>> UIGroup::Objects() const {
    if (!state) return {};
    return state->objects;
}

void UIGroup::BackThis() const {
    if (IsOpen()) state->stack->BackSpecified(*this);
}

}  // namespace framework
