/*
 * Answers questions about the live scene by walking its object tree, and turns what it finds into
 * design pixels. Names are matched against an object and its ancestors, and a control counts as
 * reachable only if the pointer router picks it at one of a few probed points. Nothing is kept
 * between calls, so a returned point holds only until the scene or the camera moves.
 */
#include "playtest/view.h"

#include "engine/core/strings.h"
#include "engine/input/pointer_router.h"
#include "engine/render/camera.h"
#include "engine/render/scene_walk.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "framework/ui/stack/ui_mod.h"

namespace playtest {

using namespace framework;

namespace {

// One factor, taken from the height, serves both axes. A view 1280 design pixels high in a window
// 640 pixels high gives 0.5.
float PixelsPerDesignPixel() {
    return Camera::ScreenSize().y / (Camera::View().Size().y * DesignPixelsPerUnit);
}

// Those that hear of the pointer, in the tree's order.
std::vector<Object*> AllControls() {
    std::vector<Object*> controls;
    for (const Object* root : Scene::Get().Roots()) {
        for (PointerHandler* handler : root->GetAllInChildren<PointerHandler>()) {
            // The result is used unchecked, so every handler in the scene has to be a Component as
            // well.
            const auto* component = dynamic_cast<Component*>(handler);
            if (!component->IsActiveAndEnabled()) continue;
            // An object with several handlers is listed once, provided they come one after
            // another, as only the last entry is compared.
            if (controls.empty() || controls.back() != component->GetObject())
                controls.push_back(component->GetObject());
        }
    }
    return controls;
}

bool HasName(const Object* object, std::string_view name) {
    auto parts = Split(name, '/');
    // The last part must be the object itself; without this test, anything below a "Buy" would
    // match too.
    if (object->Name() != parts.back()) return false;
    for (; object && !parts.empty(); object = object->Parent()) {
        // Ancestors that do not match are skipped. For "Row/Buy", a Buy in a Panel in a Row drops
        // "Buy", passes the Panel and drops "Row", leaving no parts.
        if (object->Name() == parts.back()) parts.pop_back();
    }
    return parts.empty();
}

// Where to look for it: its rectangle or, for a figure in the world that has none, a box about its feet.
Rect SearchArea(const Object& control) {
    if (const Rect own = control.WorldRect(); !own.IsEmpty()) return own;
    for (const Drawable* part : control.GetAllInChildren<Drawable>()) {
        // Only parts that take hits count, and the first with an area wins.
        if (const Rect area = part->GetObject()->WorldRect(); part->hit && !area.IsEmpty()) return area;
    }
    return Rect::Around(control.Position() + Vec2(0, 0.6f), Vec2(2));
}

}  // namespace

Vec2 DesignToScreen(Vec2 design) {
    const Vec2 pixels = design * PixelsPerDesignPixel();
    // Screen y runs up while design y runs down. With a factor of 0.5 and a height of 640, (100,
    // 200) becomes (50, 540).
    return {pixels.x, Camera::ScreenSize().y - pixels.y};
}

Vec2 WorldToDesign(Vec2 world) {
    return Camera::WorldToWindow().Point(world) / PixelsPerDesignPixel();
}

Vec2 DesignArea() {
    return Camera::ScreenSize() / PixelsPerDesignPixel();
}

std::vector<std::string> OpenScreens() {
    std::vector<std::string> screens;
    const UIStack* const stacks[] = {ModMenu::Ins(), ModPlot::Ins(), ModTip::Ins()};
    for (const UIStack* stack : stacks) {
        // A stack may not exist yet, and then adds no screens.
        if (!stack) continue;
        for (const UIGroup& group : stack->Groups()) {
            for (const Object* screen : group.Objects()) {
                if (screen && screen->IsActive()) screens.emplace_back(screen->TemplatePath());
            }
        }
    }
    return screens;
}

bool IsOpen(std::string_view screen) {
    // The whole template path must match, not a part of it.
    return std::ranges::count(OpenScreens(), screen) > 0;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const auto& [drawable, state] : SceneWalk::Visible()) {
        const auto* text = dynamic_cast<const Text*>(drawable);
        if (!text || text->GetText().empty() || text->color.a <= 0) continue;
        // Growing the rectangle gives an area even to a text without width or height. Being partly
        // inside the clip is enough to count.
        const Rect area = state.toWindow.Bounds(text->GetObject()->LocalRect().Grown({1, 1, 1, 1}));
        // As a player reads it: a space that keeps a number with its unit is a space.
        if (!area.Intersection(state.clip).IsEmpty()) texts.push_back(ReplaceAll(text->PlainText(), "\u00a0", " "));
    }
    return texts;
}

bool IsTextVisible(std::string_view part) {
    // Each text is searched alone, so a phrase split over two of them is not found.
    return std::ranges::any_of(VisibleTexts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

std::optional<Vec2> TapPoint(const Object& control) {
    constexpr float Fractions[] = {0.5f, 0.2f, 0.8f};
    // Cutting to the view first puts the probes on the part that shows, so a control half off the
    // screen can still be tapped.
    const Rect area = SearchArea(control).Intersection(Camera::View());
    if (area.IsEmpty()) return std::nullopt;
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            const Vec2 world = area.At({x, y});
            // The centre is tried first, then eight points around it: across a width of 10 they
            // lie at 5, 2 and 8. The router must name this very object, so a point covered by
            // something else, or by a child that takes the pointer, is passed over.
            if (PointerRouter::TargetAt(Camera::WorldToScreen(world)) == &control) return WorldToDesign(world);
        }
    }
    return std::nullopt;
}

std::vector<Control> ReachableControls() {
    std::vector<Control> reachable;
    for (Object* control : AllControls()) {
        if (const auto at = TapPoint(*control)) reachable.push_back({control, *at});
    }
    return reachable;
}

std::optional<Vec2> AnyReachableControl(RandomSource& dice) {
    std::vector<Object*> controls = AllControls();
    // Taking the first reachable one after a shuffle gives each reachable control the same chance,
    // and probing stops there.
    dice.Shuffle(controls);
    for (const Object* control : controls) {
        if (const auto at = TapPoint(*control)) return at;
    }
    return std::nullopt;
}

std::optional<Vec2> FindControl(std::string_view name) {
    for (const Object* control : AllControls()) {
        // A match that no tap can reach does not end the search, so a later control of the same
        // name can still be found.
        if (const auto at = HasName(control, name) ? TapPoint(*control) : std::nullopt) return at;
    }
    return std::nullopt;
}

std::optional<Vec2> FindPlace(std::string_view name) {
    // The lambda is handed itself as `self` in order to recurse. An inactive object ends the
    // search of everything below it.
    const auto placeBelow = [&](const auto& self, const Object& object) -> std::optional<Vec2> {
        if (!object.IsActive()) return std::nullopt;
        if (HasName(&object, name)) {
            const Rect area = object.WorldRect().Intersection(Camera::View());
            // The middle is that of the visible part: if only 60 to 100 of a width of 100 shows,
            // it is 80. A match outside the view is passed over and its children are searched
            // next.
            if (!area.IsEmpty()) return WorldToDesign(area.At({0.5f, 0.5f}));
        }
        for (const Object* child : object.Children()) {
            if (const auto found = self(self, *child)) return found;
        }
        return std::nullopt;
    };
    for (const Object* root : Scene::Get().Roots()) {
        if (const auto found = placeBelow(placeBelow, *root)) return found;
    }
    return std::nullopt;
}

}  // namespace playtest
