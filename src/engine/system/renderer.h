// Hands draw lists to SDL's OpenGL renderer.
#pragma once

#include "engine/system/texture_cache.h"

struct SDL_Window;

namespace engine {

class Renderer {
public:
    // Throws std::runtime_error.
    explicit Renderer(SDL_Window* window);

    IVec2 OutputSize() const;
    // Shows drafts of the pictures that are not loaded yet.
    void Present(const DrawList& list);
    // Waits for every picture.
    Bitmap Capture(const DrawList& list);

    TextureCache& Textures() { return textures; }

private:
    using Fetch = SDL_Texture* (TextureCache::*)(const DrawList::Batch&);

    void Draw(const DrawList& list, Fetch fetch);

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> owned;
    SDL_Renderer* const renderer = owned.get();
    TextureCache textures{renderer};
};

}  // namespace engine
