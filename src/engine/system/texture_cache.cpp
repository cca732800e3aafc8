#include "engine/system/texture_cache.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <numeric>

#include "engine/core/log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr auto KeepUnusedFor = 20s;
constexpr std::size_t Budget = 72 << 20;
constexpr int BandPixels = 1 << 20;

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

void Send(SDL_Texture* target, const Bitmap& pixels, Texture::Rows rows) {
    if (rows.end <= rows.first) return;
    const SDL_Rect area{0, rows.first, pixels.size.x, rows.end - rows.first};
    SDL_UpdateTexture(target, &area, &pixels.At(0, rows.first), pixels.size.x * static_cast<int>(sizeof(Pixel)));
}

std::size_t BytesOf(const Bitmap& pixels) {
    return pixels.pixels.size() * sizeof(Pixel);
}

// Whether any of the batch's triangles passes a test of the texels that fall on one of its pixels.
bool AnyDensity(const DrawList::Batch& batch, bool (*test)(float texelsPerPixel)) {
    const auto area = [](Vec2 a, Vec2 b, Vec2 c) { return std::abs(Matrix{b - a, c - a}.Determinant()); };
    const auto texels = static_cast<float>(batch.texture->Size().x * batch.texture->Size().y);
    for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        const Vertex &a = batch.vertices[batch.indices[i]], &b = batch.vertices[batch.indices[i + 1]],
                     &c = batch.vertices[batch.indices[i + 2]];
        const float pixels = area(a.position, b.position, c.position);
        if (pixels > 0 && test(area(a.uv, b.uv, c.uv) * texels / pixels)) return true;
    }
    return false;
}

// Drawn at under a third of its width, a picture looks no better than its draft.
bool NeedsMoreThanDraft(float texelsPerPixel) {
    return texelsPerPixel < 3 * 3;
}

// Plain filtering does well down to about half the width.
bool NeedsMipmaps(float texelsPerPixel) {
    return texelsPerPixel > 2.2f * 2.2f;
}

}  // namespace

void TextureCache::Destroy::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

TextureCache::Handle TextureCache::Create(IVec2 size) const {
    constexpr SDL_BlendFactor Source = SDL_BLENDFACTOR_ONE, Behind = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    constexpr SDL_BlendOperation Add = SDL_BLENDOPERATION_ADD;
    Handle made(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    SDL_SetTextureBlendMode(made.get(), SDL_ComposeCustomBlendMode(Source, Behind, Add, Source, Behind, Add));
    SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
    return made;
}

void TextureCache::Install(Entry& entry, const Bitmap& pixels, bool isDraft) const {
    entry = {.texture = Create(pixels.size), .isDraft = isDraft, .bytes = BytesOf(pixels)};
    Send(entry.texture.get(), pixels, {0, pixels.size.y});
}

SDL_Texture* TextureCache::Full(const DrawList::Batch& batch) {
    const Texture& texture = *batch.texture;
    Entry& entry = entries[texture.Id()];
    const Texture::Rows changed = texture.TakeChanges();
    if (entry.texture && !entry.isDraft) {
        Send(entry.texture.get(), texture.Pixels(), changed);
    } else if (texture.IsLoadable()) {
        Install(entry, texture.Load(), false);
    } else {
        Install(entry, texture.Pixels(), false);
    }
    if (texture.IsLoadable() && !entry.hasMipmaps && AnyDensity(batch, NeedsMipmaps)) {
        AddMipmaps(entry.texture.get());
        entry.hasMipmaps = true;
    }
    return entry.texture.get();
}

SDL_Texture* TextureCache::Quick(const DrawList::Batch& batch) {
    const Texture& texture = *batch.texture;
    Entry& entry = entries[texture.Id()];
    if (!entry.texture) {
        if (const std::optional<Bitmap> draft = texture.LoadDraft()) Install(entry, *draft, true);
    }
    if (!entry.isDraft) return Full(batch);

    if (!entry.transfer && AnyDensity(batch, NeedsMoreThanDraft)) {
        const auto decode = [](const std::string& file) { return Bitmap::Decode(file); };
        entry.transfer = {std::async(std::launch::async, decode, texture.ReadFile()), texture.Size()};
    }
    return entry.texture.get();
}

bool TextureCache::Advance() {
    for (auto& [id, entry] : entries) {
        if (!entry.transfer) continue;
        Transfer& transfer = *entry.transfer;
        if (transfer.decoding.valid()) {
            if (transfer.decoding.wait_for(0s) != std::future_status::ready) continue;
            transfer.pixels = transfer.decoding.get().value_or(Bitmap());
            if (transfer.pixels.size != transfer.size) Log::Error("A picture is damaged, so only its draft is shown");
        }
        if (transfer.pixels.size == transfer.size) return SendBand(entry);
    }
    return false;
}

// The picture takes over a frame after its last band, since it may then need mipmaps.
bool TextureCache::SendBand(Entry& entry) const {
    Transfer& transfer = *entry.transfer;
    if (!transfer.target) transfer.target = Create(transfer.size);
    if (transfer.rowsSent < transfer.size.y) {
        const int end = std::min(transfer.size.y, transfer.rowsSent + BandPixels / transfer.size.x);
        Send(transfer.target.get(), transfer.pixels, {std::exchange(transfer.rowsSent, end), end});
        return false;
    }
    entry = {.texture = std::move(transfer.target), .bytes = BytesOf(transfer.pixels), .lastUsed = entry.lastUsed};
    return true;
}

void TextureCache::Trim(const DrawList& list) {
    const Clock::time_point now = Clock::now();
    for (const DrawList::Batch& batch : list.Batches()) {
        if (const auto used = entries.find(batch.textureId); used != entries.end()) used->second.lastUsed = now;
    }
    while (!entries.empty()) {
        const auto oldest =
            std::ranges::min_element(entries, {}, [](const auto& entry) { return entry.second.lastUsed; });
        const auto unusedFor = now - oldest->second.lastUsed;
        if (unusedFor == 0s || (unusedFor < KeepUnusedFor && Bytes() <= Budget)) return;
        entries.erase(oldest);
    }
}

std::size_t TextureCache::Bytes() const {
    return std::accumulate(entries.begin(), entries.end(), std::size_t{0},
                           [](std::size_t sum, const auto& entry) { return sum + entry.second.bytes; });
}

}  // namespace engine
