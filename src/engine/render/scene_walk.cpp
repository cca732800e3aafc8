/*
 * Flattens the active object tree into a list of drawables, each with the state it inherited,
 * sorted back to front. Drawing goes through the list forwards and hit testing backwards, so the
 * pointer finds what was drawn on top. The purpose decides which subtrees and drawables are left
 * out.
 */
#include "engine/render/scene_walk.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

bool IsBehind(const SceneWalk::Item& a, const SceneWalk::Item& b) {
    return std::tie(a.state.layer, a.state.order) < std::tie(b.state.layer, b.state.order);
}

}  // namespace

SceneWalk::SceneWalk(Purpose walkPurpose) : purpose(walkPurpose) {
    const DrawState window{Camera::WorldToWindow(), {{}, Camera::ScreenSize()}};
    for (const Object* root : Scene::Get().Roots()) {
        if (root->activeInHierarchy) Visit(*root, window);
    }
    // The sort must be stable: items with equal layer and order keep their place in the tree,
    // parents before children.
    if (!std::ranges::is_sorted(items, IsBehind)) std::ranges::stable_sort(items, IsBehind);
}

void SceneWalk::Visit(const Object& object, DrawState state) {
    // The object's matrix goes in before its modifiers run, so they see the state in the object's
    // own space.
    state.toWindow = state.toWindow * object.LocalMatrix();
    for (const Modifier* modifier : object.modifiers) {
        if (modifier->IsActiveAndEnabled()) modifier->Apply(state);
    }
    // Returning here drops the children too, whatever their own settings.
    if (purpose == Purpose::Drawing ? state.alpha <= 0 : !state.takesPointer) return;

    for (Drawable* drawable : object.drawables) {
        if (!drawable->IsActiveAndEnabled() || (purpose == Purpose::Pointing && !drawable->hit)) continue;
        items.push_back({drawable, state});
        // Only the item's copy is sorted; the children below still inherit the state without this
        // drawable's layer and order.
        items.back().state.Sort(drawable->layer, drawable->order);
    }
    for (const Object* child : object.children) {
        if (child->activeInHierarchy) Visit(*child, state);
    }
}

std::vector<SceneWalk::Item> SceneWalk::Visible() {
    return SceneWalk(Purpose::Drawing).items;
}

void SceneWalk::Draw(DrawList& list) {
    list.Reset(Camera::ScreenSize());
    const SceneWalk walk(Purpose::Drawing);
    for (const Item& item : walk.items) {
        Painter painter(list, item.state);
        Guarded([&] { item.drawable->Draw(painter); });
    }
}

Drawable* SceneWalk::HitTest(Vec2 screen) {
    // Screen positions count from the bottom, while the clip and matrices count from the top.
    const Vec2 window(screen.x, Camera::ScreenSize().y - screen.y);
    const SceneWalk walk(Purpose::Pointing);
    const auto found = std::find_if(walk.items.rbegin(), walk.items.rend(), [&](const Item& item) {
        const Matrix& toWindow = item.state.toWindow;
        // An object scaled to nothing has no inverse, so it is ruled out before its matrix is
        // inverted.
        return item.state.clip.Contains(window) && toWindow.Determinant() != 0 &&
               item.drawable->Contains(toWindow.Inverse().Point(window));
    });
    return found == walk.items.rend() ? nullptr : found->drawable;
}

}  // namespace engine
