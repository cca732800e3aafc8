// The console's window manager: it keeps the open windows, scales them onto the screen and dims the game behind them.
#pragma once

#include <memory>

#include "console/gui_window.h"
#include "engine/assets/type.h"
#include "engine/render/drawable.h"

namespace console {

class ImmediateGui;

// Any object whose description has a member "Window" and a handler "WinFunc", and perhaps "OnWinOpen" and "OnWinClose".
struct WindowOwner {
    template <class T>
    WindowOwner(T* owner) : object(owner), type(&engine::TypeOf<T>()), id(&typeid(T)) {}

    void* object;
    const engine::TypeInfo* type;
    const std::type_info* id;
};

// For the description of an owner.
template <class T>
void DescribeWindow(engine::Type<T>& type) {
    type.Member("Window", typeid(GUIWindow), [](T& owner) -> void* { return &owner.Window; });
    type.Handler("WinFunc", &T::WinFunc);
}

class ClientGUI : public engine::Drawable {
public:
    // Which side of the design fills the screen.
    enum class ScreenFixMode { FixedWidth, FixedHeight };

    static inline engine::Ref<ClientGUI> Ins;

    ClientGUI();
    ~ClientGUI() override;

    // An owner closes its window before it goes.
    bool ShowWindow(const WindowOwner& owner, bool isModel);
    void CloseWindow(const void* owner);
    void CloseAllWindow();
    bool IsWindowOpen(const void* owner) const { return GetWindow(owner) != nullptr; }
    GUIWindow* GetWindow(const void* owner) const;
    void ChangeDesignResolution(float width, float height);

    void Draw(engine::Painter& painter) override;
    bool Contains(engine::Vec2) const override { return ShowGUI; }

    bool ShowGUI = true;
    float BlackAlpha = 0.7f;
    ScreenFixMode ScreenMode = ScreenFixMode::FixedHeight;
    // The visible area, in design units.
    engine::Vec2 OriginPos{}, CenterPos{}, VisibleSize{};

private:
    struct OpenWindow {
        const void* owner;
        GUIWindow* window;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void LayOut();
    void RunWindow(GUIWindow& window, bool isBlocked);

    engine::Vec2 DesignResolution{800, 600}, laidOutFor{};
    float scale = 1;
    // In the order in which they were opened.
    std::vector<OpenWindow> windows;
    int nowWinID = 0;
    // Made when the first window opens, since its font takes a moment.
    std::unique_ptr<ImmediateGui> gui;
};

}  // namespace console
