/*
 * Opens and closes the console's menu strip and switches between its pages. The strip and the
 * pages are windows of ClientGUI, which calls WinFunc, OnWinOpen and OnWinClose through the names
 * given in Describe. One page is selected at a time, and closing the strip takes the open page
 * with it, since it clears ShowGUI. While the strip is open, the BackKey above it in the scene is
 * disabled.
 */
#include "console/gm_menu.h"

#include <imgui.h>

#include "client/core/client.h"
#include "engine/input/input.h"
#include "framework/common/timer.h"
#include "framework/ui/stack/back_key.h"

namespace console {

using namespace framework;

namespace {

constexpr int ToggleTouches = 3, Columns = 5;
constexpr float CloseHeight = 20;

void LetGameHearBackKey(const Object& member, bool hears) {
    if (auto* backKey = member.GetInParents<BackKey>()) backKey->SetEnabled(hears);
}

}  // namespace

void GMMenu::Describe(Type<GMMenu>& type) {
    DescribeWindow(type);
    type.Handler("OnWinOpen", &GMMenu::OnWinOpen);
    type.Handler("OnWinClose", &GMMenu::OnWinClose);
}

void GMMenu::OnStart() {
    // GMPlayer's constructor reads ClientGUI::Ins, so it is made here rather than with the menu.
    // selected points into this list, so adding a page later could leave it dangling.
    list.push_back({"玩家", &player.emplace()});
}

void GMMenu::OnDisable() {
    if (!ClientGUI::Ins) return;
    ClientGUI::Ins->CloseWindow(this);
    for (const Page& page : list) ClientGUI::Ins->CloseWindow(page.owner.object);
}

void GMMenu::OnUpdate() {
    if (Input::WentDown(Key::F1)) {
        Toggle();
    } else if (Input::WentDown(Key::Escape)) {
        ClientGUI::Ins->CloseWindow(this);
    }
    const int touches = Input::TouchCount();
    // The exchange runs on every frame, so going from two fingers to three toggles once, and
    // holding them does not toggle again.
    if (std::exchange(lastTouchCount, touches) != touches && touches >= ToggleTouches) Toggle();
    if (selected && !ClientGUI::Ins->IsWindowOpen(selected->owner.object)) selected = nullptr;
}

void GMMenu::Toggle() {
    ClientGUI& gui = *ClientGUI::Ins;
    if (gui.IsWindowOpen(this)) return gui.CloseWindow(this);
    gui.ShowWindow(this, false);
}

void GMMenu::OnWinOpen() {
    const ClientGUI& gui = *ClientGUI::Ins;
    const Vec2 corner(gui.OriginPos.x, gui.OriginPos.y + gui.VisibleSize.y - StripHeight);
    Window.WinRect = {corner, corner + Vec2(gui.VisibleSize.x, StripHeight)};
    LetGameHearBackKey(*GetObject(), false);
}

void GMMenu::OnWinClose() {
    ClientGUI::Ins->ShowGUI = false;
    // Not in this frame, whose Escape may be what closed the console.
    Timer::EndOfFrame(Bind(this, [this] { LetGameHearBackKey(*GetObject(), !ClientGUI::Ins->IsWindowOpen(this)); }));
}

void GMMenu::WinFunc() {
    if (client::Client::IsInited()) {
        PageButtons();
    } else {
        ImGui::TextUnformatted("Client\n未初始化");
    }
    ImGui::SetCursorPosY(ImGui::GetWindowContentRegionMax().y - CloseHeight);
    if (ImGui::Button("关闭", {ImGui::GetContentRegionAvail().x, CloseHeight})) ClientGUI::Ins->CloseWindow(this);
}

void GMMenu::PageButtons() {
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    // Five buttons have four gaps between them: with 784 available and a gap of 8, each is 792 / 5
    // - 8 = 150.4 wide.
    const float width = (ImGui::GetContentRegionAvail().x + gap) / Columns - gap;
    for (const Page& page : list) {
        if ((&page - list.data()) % Columns != 0) ImGui::SameLine();
        const ImGuiCol look = &page == selected ? ImGuiCol_ButtonActive : ImGuiCol_Button;
        ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetColorU32(look));
        if (ImGui::Button(page.title.c_str(), {width, 0}) && &page != selected) Select(page);
        ImGui::PopStyleColor();
    }
}

void GMMenu::Select(const Page& page) {
    ClientGUI& gui = *ClientGUI::Ins;
    if (selected) gui.CloseWindow(selected->owner.object);
    // On failure selected still names the page just closed, and OnUpdate clears it.
    if (!gui.ShowWindow(page.owner, false)) return;
    selected = &page;
    // Half the strip's height up, so the page sits in the middle of the space above the strip.
    gui.GetWindow(page.owner.object)->CenterOn(gui.CenterPos - Vec2(0, Window.WinRect.Size().y / 2));
}

}  // namespace console
