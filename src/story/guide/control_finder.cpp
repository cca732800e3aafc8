/*
 * Turns a template path and a list of names into a live object of the current menu screen.
 * FindControl asks ScreenOnTop for the root, then has CollectShown walk the tree below it for one
 * name after another until a name yields a match. Nothing is cached between calls, so the answer
 * holds only for the tree as it stands now.
 */
#include "story/guide/control_finder.h"

#include "engine/core/strings.h"
#include "engine/ui/canvas.h"
#include "framework/ui/stack/ui_mod.h"

namespace story {

using namespace framework;

namespace {

bool IsScrolledAway(const Object& object) {
    // The centre decides: a half-hidden object still counts while its centre is inside the window.
    // Without a Clip above it, nothing counts as scrolled away.
    const Clip* window = object.GetInParents<Clip>();
    return window && !window->GetObject()->WorldRect().Contains(object.WorldRect().Center());
}

// The path must not be empty. A child that bears its front name uses that name up; other children
// pass it on whole, so levels between the names are skipped. With "Row/Buy", the children of a Row
// are searched for "Buy" alone. A full match is not searched further.
void CollectShown(const Object& root, std::span<const std::string_view> path, std::vector<Object*>& found) {
    for (Object* child : root.Children()) {
        if (!child->IsActive() || child->IsMarkedForDestruction()) continue;
        const auto rest = path.subspan(child->Name() == path.front() ? 1 : 0);
        if (!rest.empty()) {
            CollectShown(*child, rest, found);
        } else if (!IsScrolledAway(*child)) {
            found.push_back(child);
        }
    }
}

}  // namespace

Object* ScreenOnTop(std::string_view templatePath) {
    const UIGroup top = ModMenu::Ins()->CurrentGroup();
    for (const Ref<Object>& object : top.Objects()) {
        if (object && object->TemplatePath() == templatePath) return object;
    }
    return nullptr;
}

Object* FindControl(std::string_view screen, std::string_view names) {
    const Object* root = ScreenOnTop(screen);
    if (!root) return nullptr;
    // An earlier name wins even if a later one matches higher up: with "Buy Use", "Use" is looked
    // for only when no "Buy" is showing.
    for (const std::string_view name : Words(names)) {
        std::vector<Object*> found;
        CollectShown(*root, Split(name, '/'), found);
        // A list's recycled cells lie in the tree in any order.
        if (!found.empty()) return std::ranges::max(found, {}, [](const Object* match) { return match->Position().y; });
    }
    return nullptr;
}

}  // namespace story
