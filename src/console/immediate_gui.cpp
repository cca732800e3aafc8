/*
 * Runs Dear ImGui on the engine's clock, pointer and painter. The constructor creates the context,
 * sets the style and bakes the font into a texture, which Draw later uses for every mesh. A frame
 * goes through BeginFrame, then the ImGui calls that build windows, then EndFrame, and Draw reads
 * the finished result.
 */
#include "console/immediate_gui.h"

#include <imgui.h>

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace console {

using namespace engine;

namespace {

// The glyphs are drawn larger than they are laid out, so that they stay sharp when the interface is scaled up.
constexpr float FontSize = 15, FontDensity = 3;
constexpr int SimplifiedChineseFace = 2;
// Dear ImGui needs a positive time step, so a delta of zero is raised to a millisecond.
constexpr float ShortestFrame = 0.001f;

Painter::Point ToPoint(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {{vertex.pos.x, vertex.pos.y}, {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}};
}

}  // namespace

ImmediateGui::ImmediateGui() : context(ImGui::CreateContext(), ImGui::DestroyContext) {
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name, ImGui neither loads nor saves window positions.
    io.IniFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    ImGuiStyle& style = ImGui::GetStyle();
    // The counters behind a window stay readable.
    style.Colors[ImGuiCol_WindowBg].w = 0.4f;
    style.FrameRounding = 3;
    style.FramePadding = {1, 2.5f};
    style.ItemSpacing = {5, 5};
    style.WindowPadding = {10, 8};
    style.WindowTitleAlign = {0.5f, 0.5f};
    LoadFont();
}

void ImmediateGui::LoadFont() {
    ImGuiIO& io = ImGui::GetIO();
    ImFontConfig config;
    // A .ttc file holds several faces, and this index picks one.
    config.FontNo = SimplifiedChineseFace;
    // The glyphs are already baked at three times their size, so more horizontal samples would
    // only enlarge the atlas.
    config.OversampleH = 1;
    io.Fonts->AddFontFromFileTTF((Assets::Folder() / "fonts/Chinese.ttc").c_str(), FontSize * FontDensity, &config,
                                 io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    // Undoes the density in layout: glyphs baked at 15 * 3 = 45 pixels are laid out at 15.
    io.FontGlobalScale = 1 / FontDensity;

    unsigned char* coverage = nullptr;
    IVec2 size{};
    io.Fonts->GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
    Bitmap glyphs(size);
    // Copying coverage into all four channels gives white with premultiplied alpha, which the
    // vertex colours then tint.
    std::transform(coverage, coverage + glyphs.pixels.size(), glyphs.pixels.begin(), [](std::uint8_t alpha) {
        return Pixel{alpha, alpha, alpha, alpha};
    });
    fontTexture.emplace(std::move(glyphs));
}

void ImmediateGui::BeginFrame(Vec2 size, float scale) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {size.x, size.y};
    io.DeltaTime = std::max(Time::RealDelta(), ShortestFrame);
    const Vec2 pointer = Input::PointerPosition() / scale;
    // ImGui measures y downwards, so the pointer is flipped: at height 720, a pointer y of 100
    // becomes 620.
    io.MousePos = {pointer.x, size.y - pointer.y};
    io.MouseDown[ImGuiMouseButton_Left] = Input::IsPointerHeld();
    io.MouseWheel = Input::Wheel().y;
    ImGui::NewFrame();
}

void ImmediateGui::EndFrame() {
    ImGui::Render();
}

void ImmediateGui::Draw(Painter& painter) const {
    const ImDrawData* frame = ImGui::GetDrawData();
    // There is no draw data before the first Render.
    if (!frame) return;
    for (const ImDrawList* list : std::span(frame->CmdLists, frame->CmdListsCount)) {
        std::vector<Painter::Point> points;
        std::ranges::transform(list->VtxBuffer, std::back_inserter(points), ToPoint);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImDrawIdx* first = list->IdxBuffer.Data + command.IdxOffset;
            const ImVec4& clip = command.ClipRect;
            // ClipRect holds the minimum and maximum corners in interface units, while the
            // painter's clip is in window space.
            painter.state.clip = painter.state.toWindow.Bounds({{clip.x, clip.y}, {clip.z, clip.w}});
            painter.Mesh(*fontTexture, points, std::vector<int>(first, first + command.ElemCount));
        }
    }
}

}  // namespace console
