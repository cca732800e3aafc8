#include "engine/system/renderer.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>

#include <numeric>
#include <stdexcept>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr auto KeepUnusedFor = 20s;
constexpr std::size_t TextureBudget = 72 << 20;
constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_RGBA32;

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// A small window shows the art at a third of its size, which plain filtering makes ragged. The bias picks the next
// larger level, so that nothing is blurred; the bake leaves room between sprites for two levels.
void AddMipmaps(SDL_Texture* texture) {
    const auto generate = GlFunction<void(GLenum)>("glGenerateMipmap");
    const auto set = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    if (!generate || !set || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
    generate(GL_TEXTURE_2D);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.4f);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(texture);
}

SDL_Rect ToPixels(const Rect& rect) {
    const IVec2 corner = rect.min, size = rect.Size();
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

Renderer::Renderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) throw std::runtime_error(fmt::format("Cannot start OpenGL: {}", SDL_GetError()));
}

Renderer::~Renderer() {
    SDL_DestroyRenderer(renderer);
}

IVec2 Renderer::OutputSize() const {
    IVec2 size{};
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    return glm::max(size, 1);
}

void Renderer::Present(const DrawList& list) {
    Draw(list);
    SDL_RenderPresent(renderer);
}

Bitmap Renderer::Capture(const DrawList& list) {
    Bitmap picture(list.Size());
    SDL_Texture* target =
        SDL_CreateTexture(renderer, PixelFormat, SDL_TEXTUREACCESS_TARGET, picture.size.x, picture.size.y);
    if (!target) return {};
    SDL_SetRenderTarget(renderer, target);
    Draw(list);
    const int failed =
        SDL_RenderReadPixels(renderer, nullptr, PixelFormat, picture.pixels.data(), picture.size.x * sizeof(Pixel));
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyTexture(target);
    return failed ? Bitmap() : picture;
}

void Renderer::Draw(const DrawList& list) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0x3A, 0x1A, 0x3C, 0xFF);
    SDL_RenderClear(renderer);
    for (const DrawList::Batch& batch : list.Batches()) {
        SDL_Texture* const texture = Upload(*batch.texture);
        const SDL_Rect clip = ToPixels(batch.clip);
        SDL_RenderSetClipRect(renderer, &clip);
        const Vertex& first = batch.vertices.front();
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                              sizeof(Vertex), static_cast<int>(batch.vertices.size()), batch.indices.data(),
                              static_cast<int>(batch.indices.size()), sizeof(int));
    }
}

SDL_Texture* Renderer::Upload(const Texture& texture) {
    Uploaded& uploaded = textures[texture.Id()];
    const IVec2 size = texture.Size();
    const int pitch = size.x * static_cast<int>(sizeof(Pixel));
    Texture::Rows rows = texture.TakeChanges();

    if (!uploaded.texture) {
        uploaded.texture = SDL_CreateTexture(renderer, PixelFormat, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
        uploaded.bytes = static_cast<std::size_t>(pitch) * size.y;
        constexpr SDL_BlendFactor Source = SDL_BLENDFACTOR_ONE, Behind = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        constexpr SDL_BlendOperation Add = SDL_BLENDOPERATION_ADD;
        SDL_SetTextureBlendMode(uploaded.texture, SDL_ComposeCustomBlendMode(Source, Behind, Add, Source, Behind, Add));
        SDL_SetTextureScaleMode(uploaded.texture, SDL_ScaleModeLinear);
        if (texture.IsLoadable()) {
            SDL_UpdateTexture(uploaded.texture, nullptr, texture.Load().pixels.data(), pitch);
            AddMipmaps(uploaded.texture);
        } else {
            rows = {0, size.y};
        }
    }
    if (rows.end > rows.first) {
        const SDL_Rect area{0, rows.first, size.x, rows.end - rows.first};
        SDL_UpdateTexture(uploaded.texture, &area, &texture.Pixels().At(0, rows.first), pitch);
    }
    return uploaded.texture;
}

void Renderer::Trim(const DrawList& list) {
    const Clock::time_point now = Clock::now();
    for (const DrawList::Batch& batch : list.Batches()) {
        if (const auto used = textures.find(batch.textureId); used != textures.end()) used->second.lastUsed = now;
    }
    while (!textures.empty()) {
        const auto oldest =
            std::ranges::min_element(textures, {}, [](const auto& entry) { return entry.second.lastUsed; });
        const auto unusedFor = now - oldest->second.lastUsed;
        if (unusedFor == 0s || (unusedFor < KeepUnusedFor && TextureBytes() <= TextureBudget)) return;
        SDL_DestroyTexture(oldest->second.texture);
        textures.erase(oldest);
    }
}

std::size_t Renderer::TextureBytes() const {
    return std::accumulate(textures.begin(), textures.end(), std::size_t{0},
                           [](std::size_t sum, const auto& entry) { return sum + entry.second.bytes; });
}

}  // namespace engine
