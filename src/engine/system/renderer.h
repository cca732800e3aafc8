// Hands draw lists to SDL's OpenGL renderer. Once frames change little, the frame is kept between frames, and only
// what changed is drawn again.
#pragma once

#include "engine/render/damage.h"
#include "engine/system/texture_cache.h"

struct SDL_Rect;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Renderer {
public:
    // Throws std::runtime_error.
    explicit Renderer(SDL_Window* window);

    IVec2 OutputSize() const;
    // Shows drafts of the pictures that are not loaded yet. Presents nothing when nothing has changed.
    void Present(const DrawList& list);
    // The share of the window that the last call drew again: 0 when it presented nothing.
    float LastChange() const { return lastChange; }
    // The next frame is drawn whole, as after the window was covered, resized or restored.
    void RedrawWhole() { damage.Forget(); }
    // Waits for every picture.
    Bitmap Capture(const DrawList& list);
    // The frame as it was last presented, from that list.
    Bitmap Shown(const DrawList& list);

    TextureCache& Textures() { return textures; }

private:
    using Target = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    Target MakeTarget(IVec2 size) const;
    Bitmap Read(SDL_Texture* target, IVec2 size);
    void Fetch(const DrawList& list);
    void ClearWhole();
    void DrawWhole(const DrawList& list);
    void DrawRegion(const DrawList& list, const PixelRect& region);
    void DrawBatch(const DrawList::Batch& batch, SDL_Texture* texture, const SDL_Rect& clip);

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> owned;
    SDL_Renderer* const renderer = owned.get();
    TextureCache textures{renderer};
    Damage damage;
    Target kept{nullptr, nullptr};
    IVec2 keptSize{};
    float lastChange = 0;
    // The list's pictures, batch by batch.
    std::vector<SDL_Texture*> pictures;
};

}  // namespace engine
