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

Renderer::Target Renderer::MakeTarget(IVec2 size) const {
    Target made(SDL_CreateTexture(renderer, PixelFormat, SDL_TEXTUREACCESS_TARGET, size.x, size.y), SDL_DestroyTexture);
    if (!made) return made;
    // Copied to the screen pixel for pixel.
    SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeNearest);
    return made;
}

void Renderer::Present(const DrawList& list) {
    Fetch(list);
    const IVec2 size = list.Size();
    // A frame of another size is no use, and is not held while the window changes.
    if (keptSize != size) {
        kept.reset();
        keptSize = {};
    }
    const std::vector<std::uint64_t> renewed = textures.TakeRenewed();
    const Damage::Redraw redraw = damage.Next(list, renewed);
    lastChange = redraw.Share(size);
    if (redraw.IsNothing()) return;
    // The frame is kept only once a change is small enough to draw alone. Until then, as from the first picture, while
    // a screen loads and while screens change, each frame is drawn whole on the screen and holds no memory.
    const bool isNew = !kept && !redraw.whole;
    if (isNew) {
        kept = MakeTarget(size);
        keptSize = size;
    }
    if (!kept) {
        DrawWhole(list);
        SDL_RenderPresent(renderer);
        return;
    }

    SDL_SetRenderTarget(renderer, kept.get());
    if (redraw.whole || isNew) {
        DrawWhole(list);
    } else {
        for (const PixelRect& region : redraw.regions) DrawRegion(list, region);
    }
    SDL_SetRenderTarget(renderer, nullptr);
    // The kept frame covers the screen but while the window is being resized.
    if (OutputSize() != size) ClearWhole();
    SDL_RenderSetClipRect(renderer, nullptr);
    const SDL_Rect whole{0, 0, size.x, size.y};
    SDL_RenderCopy(renderer, kept.get(), nullptr, &whole);
    SDL_RenderPresent(renderer);
}

// Each batch is drawn as soon as its picture is fetched, with the copy that is best then, as shots always have been.
Bitmap Renderer::Capture(const DrawList& list) {
    const Target target = MakeTarget(list.Size());
    if (!target) return {};
    SDL_SetRenderTarget(renderer, target.get());
    ClearWhole();
    for (const DrawList::Batch& batch : list.Batches()) DrawBatch(batch, textures.Full(batch), ToPixels(batch.clip));
    return Read(target.get(), list.Size());
}

Bitmap Renderer::Shown(const DrawList& list) {
    if (kept) return Read(kept.get(), keptSize);
    // Without a kept frame the screen shows the list drawn whole, with the pictures it had then.
    if (pictures.size() != list.Batches().size()) return {};
    const Target target = MakeTarget(list.Size());
    if (!target) return {};
    SDL_SetRenderTarget(renderer, target.get());
    DrawWhole(list);
    return Read(target.get(), list.Size());
}

Bitmap Renderer::Read(SDL_Texture* target, IVec2 size) {
    Bitmap picture(size);
    SDL_SetRenderTarget(renderer, target);
    const int failed =
        SDL_RenderReadPixels(renderer, nullptr, PixelFormat, picture.pixels.data(), picture.size.x * sizeof(Pixel));
    SDL_SetRenderTarget(renderer, nullptr);
    return failed ? Bitmap() : picture;
}

// A picture that two batches show differently may be replaced by a sharper copy while the second one fetches it, so
// the pictures are fetched twice: the second time each batch gets the copy that stays.
void Renderer::Fetch(const DrawList& list) {
    for (const DrawList::Batch& batch : list.Batches()) textures.Quick(batch);
    pictures.clear();
    for (const DrawList::Batch& batch : list.Batches()) pictures.push_back(textures.Quick(batch));
}

void Renderer::ClearWhole() {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, Backdrop.r, Backdrop.g, Backdrop.b, Backdrop.a);
    SDL_RenderClear(renderer);
}

void Renderer::DrawWhole(const DrawList& list) {
    ClearWhole();
    const std::span<const DrawList::Batch> batches = list.Batches();
    for (std::size_t i = 0; i < batches.size(); ++i) DrawBatch(batches[i], pictures[i], ToPixels(batches[i].clip));
}

// Everything that reaches into the region is drawn again, in order, over the backdrop, clipped to the region.
void Renderer::DrawRegion(const DrawList& list, const PixelRect& region) {
    const SDL_Rect area{region.min.x, region.min.y, region.max.x - region.min.x, region.max.y - region.min.y};
    SDL_RenderSetClipRect(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Backdrop.r, Backdrop.g, Backdrop.b, Backdrop.a);
    SDL_RenderFillRect(renderer, &area);
    const std::span<const DrawList::Batch> batches = list.Batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const DrawList::Batch& batch = batches[i];
        const bool reaches = std::ranges::any_of(
            batch.shapes, [&](const Rect& shape) { return !PixelRect::Around(shape).Intersection(region).IsEmpty(); });
        const SDL_Rect own = ToPixels(batch.clip);
        SDL_Rect clip;
        if (reaches && SDL_IntersectRect(&own, &area, &clip)) DrawBatch(batch, pictures[i], clip);
    }
}

void Renderer::DrawBatch(const DrawList::Batch& batch, SDL_Texture* texture, const SDL_Rect& clip) {
    SDL_RenderSetClipRect(renderer, &clip);
    const Vertex& first = batch.vertices.front();
    SDL_RenderGeometryRaw(renderer, texture, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                          static_cast<int>(batch.vertices.size()), batch.indices.data(),
                          static_cast<int>(batch.indices.size()), sizeof(int));
}

}  // namespace engine
