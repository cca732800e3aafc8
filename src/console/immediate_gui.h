// Dear ImGui on our own input and renderer.
#pragma once

#include <memory>
#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/texture.h"

struct ImGuiContext;

namespace console {

class ImmediateGui {
public:
    ImmediateGui();

    // `size` is the screen in the interface's units, each of which is `scale` pixels.
    void BeginFrame(engine::Vec2 size, float scale);
    void EndFrame();
    // The last frame, through a painter whose space is the interface's.
    void Draw(engine::Painter& painter) const;

private:
    void LoadFont();

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context;
    std::optional<engine::Texture> fontTexture;
};

}  // namespace console
