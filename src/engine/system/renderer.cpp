#include "engine/system/renderer.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_RGBA32;
// Wherever no art is drawn, as beside the design in a wide window, the screen shows the plum of the game's veils.
constexpr SDL_Color Backdrop{0x3A, 0x1A, 0x3C, 0xFF};

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* made = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!made) throw std::runtime_error(fmt::format("Cannot start OpenGL: {}", SDL_GetError()));
    return made;
}

SDL_Rect ToPixels(const Rect& rect) {
    const IVec2 corner = rect.min, size = rect.Size();
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

Renderer::Renderer(SDL_Window* window) : owned(CreateRenderer(window), SDL_DestroyRenderer) {}

IVec2 Renderer::OutputSize() const {
    IVec2 size{};
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    return glm::max(size, 1);
}

void Renderer::Present(const DrawList& list) {
    Draw(list, &TextureCache::Quick);
    SDL_RenderPresent(renderer);
}

Bitmap Renderer::Capture(const DrawList& list) {
    Bitmap picture(list.Size());
    SDL_Texture* target =
        SDL_CreateTexture(renderer, PixelFormat, SDL_TEXTUREACCESS_TARGET, picture.size.x, picture.size.y);
    if (!target) return {};
    SDL_SetRenderTarget(renderer, target);
    Draw(list, &TextureCache::Full);
    const int failed =
        SDL_RenderReadPixels(renderer, nullptr, PixelFormat, picture.pixels.data(), picture.size.x * sizeof(Pixel));
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyTexture(target);
    return failed ? Bitmap() : picture;
}

void Renderer::Draw(const DrawList& list, Fetch fetch) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, Backdrop.r, Backdrop.g, Backdrop.b, Backdrop.a);
    SDL_RenderClear(renderer);
    for (const DrawList::Batch& batch : list.Batches()) {
        SDL_Texture* const texture = (textures.*fetch)(batch);
        const SDL_Rect clip = ToPixels(batch.clip);
        SDL_RenderSetClipRect(renderer, &clip);
        const Vertex& first = batch.vertices.front();
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                              sizeof(Vertex), static_cast<int>(batch.vertices.size()), batch.indices.data(),
                              static_cast<int>(batch.indices.size()), sizeof(int));
    }
}

}  // namespace engine
