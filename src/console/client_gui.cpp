/*
 * Runs the console's windows through ImGui. ShowWindow finds an owner's window and handlers by
 * name, binds them and adds the window to the list. OnUpdate lays out for the current screen, runs
 * the content of the open windows and finishes the frame, which Draw later paints over the dimmed
 * game. ShowGUI ties this together: once it is false, the next update closes what is still open,
 * and closing the last window sets it false.
 */
#include "console/client_gui.h"

#include <imgui.h>

#include "console/immediate_gui.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace console {

using namespace engine;

namespace {

constexpr int OverEverything = 10'000;

// The action keeps the owner's bare pointer, so it must not be called once the owner is gone. An
// owner without this handler gets an empty action.
Action BindHandler(const WindowOwner& owner, std::string_view name) {
    const HandlerInfo* handler = owner.type->FindHandler(name);
    return handler ? Action([handler, object = owner.object] { handler->call(object, {}); }) : Action();
}

}  // namespace

ClientGUI::ClientGUI() {
    layer = SortingLayer::Top;
    order = OverEverything;
    hit = true;
}

// Defined here, where ImmediateGui is a complete type, as the unique_ptr needs to delete it.
ClientGUI::~ClientGUI() = default;

void ClientGUI::OnCreate() {
    if (Ins) {
        Log::Warning("ClientDebugGUI has been created mutiple times!");
        return SetEnabled(false);
    }
    Ins = this;
    Scene::Get().KeepAcrossLoads(GetObject());
    LayOut();
}

bool ClientGUI::ShowWindow(const WindowOwner& owner, bool isModel) {
    ShowGUI = true;
    if (GUIWindow* open = GetWindow(owner.object)) {
        // A new id makes ImGui treat the window as a new one, which appears again at WinRect;
        // OnWinOpen is not called again.
        open->WinID = nowWinID++;
        return true;
    }
    const FieldInfo* field = owner.type->FindField("Window");
    const bool hasWindow = field && field->valueType == typeid(GUIWindow);
    if (!hasWindow || !owner.type->FindHandler("WinFunc")) {
        Log::Error("Object [{}] has no {}!", TypeName(*owner.id), hasWindow ? "WinFunc" : "Window");
        return false;
    }

    GUIWindow& window = *static_cast<GUIWindow*>(field->address(owner.object));
    window.WinFunc = BindHandler(owner, "WinFunc");
    window.OnWinOpen = BindHandler(owner, "OnWinOpen");
    window.OnWinClose = BindHandler(owner, "OnWinClose");
    window.WinID = nowWinID++;
    window.IsModel = isModel;
    LayOut();
    // Centred before OnWinOpen, so that the handler can still set a place of its own, as GMMenu
    // does.
    window.CenterOn(CenterPos);
    if (window.OnWinOpen) window.OnWinOpen();
    windows.push_back({owner.object, &window});
    return true;
}

void ClientGUI::CloseWindow(const void* owner) {
    if (GUIWindow* window = GetWindow(owner)) {
        // Off the list before OnWinClose runs, so the handler already finds the window closed and
        // a second close has nothing to undo.
        std::erase_if(windows, [&](const OpenWindow& open) { return open.owner == owner; });
        window->WinID = GUIWindow::Closed;
        if (window->OnWinClose) window->OnWinClose();
    }
    if (windows.empty()) ShowGUI = false;
}

void ClientGUI::CloseAllWindow() {
    for (const OpenWindow& open : std::vector(windows)) CloseWindow(open.owner);
}

GUIWindow* ClientGUI::GetWindow(const void* owner) const {
    const auto found = std::ranges::find(windows, owner, &OpenWindow::owner);
    return found == windows.end() ? nullptr : found->window;
}

void ClientGUI::ChangeDesignResolution(float width, float height) {
    DesignResolution = {width, height};
    laidOutFor = {};
    LayOut();
}

void ClientGUI::LayOut() {
    const Vec2 screen = Camera::ScreenSize();
    if (std::exchange(laidOutFor, screen) == screen) return;
    const int fixed = ScreenMode == ScreenFixMode::FixedHeight ? 1 : 0, free = 1 - fixed;
    // A 1920x1080 screen with the 800x600 design and a fixed height gives a scale of 1.8, a
    // visible width of about 1066.7, an origin at x = -133.3 and a centre at (400, 300).
    scale = screen[fixed] / DesignResolution[fixed];
    VisibleSize = screen / scale;
    // The design area is centred along the side that does not fill the screen.
    OriginPos = {};
    OriginPos[free] = (DesignResolution[free] - VisibleSize[free]) / 2;
    CenterPos = OriginPos + VisibleSize / 2.0f;
}

// The windows run here and not in Draw, which must change nothing in the game.
void ClientGUI::OnUpdate() {
    if (windows.empty()) ShowGUI = false;
    if (!ShowGUI) return CloseAllWindow();

    LayOut();
    if (!gui) gui = std::make_unique<ImmediateGui>();
    const auto modal = std::ranges::find_if(windows, [](const OpenWindow& open) { return open.window->IsModel; });
    const void* modalOwner = modal == windows.end() ? nullptr : modal->owner;
    gui->BeginFrame(VisibleSize, scale);
    // A window's code may open or close windows, so the loop takes a copy and asks before each one
    // whether it is still open.
    for (const auto& [owner, window] : std::vector(windows)) {
        if (IsWindowOpen(owner)) RunWindow(*window, modalOwner && modalOwner != owner);
    }
    gui->EndFrame();
}

void ClientGUI::RunWindow(GUIWindow& window, bool isBlocked) {
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoScrollbar;
    if (!window.Dragable) flags |= ImGuiWindowFlags_NoMove;
    if (isBlocked) flags |= ImGuiWindowFlags_NoInputs;

    // ImGui counts from the visible corner and WinRect from the design's, so OriginPos is taken
    // off here and added back to the dragged position.
    const Vec2 corner = window.WinRect.min - OriginPos, size = window.WinRect.Size();
    ImGui::SetNextWindowPos({corner.x, corner.y}, window.Dragable ? ImGuiCond_Appearing : ImGuiCond_Always);
    ImGui::SetNextWindowSize({size.x, size.y});
    ImGui::Begin(fmt::format("{}###{}", window.WinTitle, window.WinID).c_str(), nullptr, flags);
    const Vec2 dragged = Vec2(ImGui::GetWindowPos().x, ImGui::GetWindowPos().y) + OriginPos;
    if (window.Dragable) window.WinRect = {dragged, dragged + size};
    Guarded(window.WinFunc);
    ImGui::End();
}

void ClientGUI::Draw(Painter& painter) {
    if (!ShowGUI || !gui) return;
    painter.state.toWindow = Matrix::Of({}, 0, Vec2(scale));
    if (BlackAlpha > 0) painter.Quad(Texture::White(), {{}, VisibleSize}, {{0, 0}, {1, 1}}, {0, 0, 0, BlackAlpha});
    gui->Draw(painter);
}

}  // namespace console
