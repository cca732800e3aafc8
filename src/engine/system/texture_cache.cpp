#include "engine/system/texture_cache.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <limits>
#include <numeric>
#include <semaphore>
#include <span>

#include "engine/core/log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Long enough for a dialog that closes and opens again; a room that has been left goes soon after.
constexpr auto KeepUnusedFor = 1s;
constexpr int BandPixels = 1 << 20;
// A picture is never held smaller than its draft, a quarter of its width.
constexpr int FewestEighths = 2, AllEighths = 8;
// As many as the bake leaves room for between sprites.
constexpr int MipmapLevels = 2;
// Each holds a page, decoded and waiting to be sent up; more at once would only raise the peak of memory.
constexpr std::ptrdiff_t Slots = 2;

std::counting_semaphore<Slots>& FreeSlots() {
    static std::counting_semaphore<Slots> free(Slots);
    return free;
}

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// Mipmaps made on the card would stall the frame on a software renderer, so they come ready-made. The bias picks the
// next larger level, so that nothing is blurred.
void AddMipmaps(SDL_Texture* texture, std::span<const Bitmap> smaller) {
    if (smaller.empty()) return;
    const auto image =
        GlFunction<void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>("glTexImage2D");
    const auto store = GlFunction<void(GLenum, GLint)>("glPixelStorei");
    const auto setInt = GlFunction<void(GLenum, GLenum, GLint)>("glTexParameteri");
    const auto setFloat = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    if (!image || !store || !setInt || !setFloat || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    // SDL leaves its own row length behind after an update.
    store(GL_UNPACK_ROW_LENGTH, 0);
    for (std::size_t i = 0; i < smaller.size(); ++i) {
        const Bitmap& level = smaller[i];
        image(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, level.size.x, level.size.y, 0, GL_RGBA,
              GL_UNSIGNED_BYTE, level.pixels.data());
    }
    setInt(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(smaller.size()));
    setFloat(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.4f);
    setInt(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(texture);
}

void Send(SDL_Texture* target, const Bitmap& pixels, Texture::Rows rows) {
    if (rows.end <= rows.first) return;
    const SDL_Rect area{0, rows.first, pixels.size.x, rows.end - rows.first};
    SDL_UpdateTexture(target, &area, &pixels.At(0, rows.first), pixels.size.x * static_cast<int>(sizeof(Pixel)));
}

std::size_t BytesOf(std::span<const Bitmap> levels) {
    return std::accumulate(levels.begin(), levels.end(), std::size_t{0}, [](std::size_t sum, const Bitmap& level) {
        return sum + level.pixels.size() * sizeof(Pixel);
    });
}

// Texels of the whole picture that fall on one pixel of the window, where the batch shows it largest and smallest.
struct Density {
    float largest = std::numeric_limits<float>::infinity(), smallest = 0;
};

// Texels per pixel in the direction that shows the most of them, squared: a slice stretched one way is as sharp as it
// is across the stretch. Art baked smaller than it is drawn, because it is soft, asks only what it would at full size,
// and the middle of a sliced sprite, stretched both ways, asks nothing.
float TexelsPerPixel(const Texture& texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    const Matrix toPixels{b.position - a.position, c.position - a.position};
    if (toPixels.Determinant() == 0) return 0;
    const Vec2 texels(texture.Size());
    const Matrix toTexels = Matrix{(b.uv - a.uv) * texels, (c.uv - a.uv) * texels} * toPixels.Inverse();
    const float spread = glm::dot(toTexels.x, toTexels.x) + glm::dot(toTexels.y, toTexels.y);
    const float area = toTexels.Determinant();
    const float most = (spread + std::sqrt(std::max(spread * spread - 4 * area * area, 0.0f))) / 2;
    const float detail = texture.DetailAt((a.uv + b.uv + c.uv) / 3.0f);
    return detail > 0 ? most / (detail * detail) : 0;
}

Density DensityOf(const DrawList::Batch& batch) {
    Density density;
    for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        const float texelsPerPixel =
            TexelsPerPixel(*batch.texture, batch.vertices[batch.indices[i]], batch.vertices[batch.indices[i + 1]],
                           batch.vertices[batch.indices[i + 2]]);
        // A fill that samples one point of the picture needs none of its detail.
        if (texelsPerPixel <= 0) continue;
        density.largest = std::min(density.largest, texelsPerPixel);
        density.smallest = std::max(density.smallest, texelsPerPixel);
    }
    return density;
}

float Share(int eighths) {
    const float scale = static_cast<float>(eighths) / AllEighths;
    return scale * scale;
}

// Drawn at under a third of its width, a picture looks no better than its draft.
bool NeedsMoreThanDraft(const Density& density) {
    return density.largest < 3 * 3;
}

// Plain filtering does well down to about half the width.
bool NeedsMipmaps(const Density& density, int eighths) {
    return density.smallest * Share(eighths) > 2.2f * 2.2f;
}

// The least width that still leaves a texel for each pixel where the picture is drawn largest.
int EighthsFor(const Density& density) {
    const float least = std::ceil(AllEighths / std::sqrt(density.largest) - 0.01f);
    return static_cast<int>(std::clamp(least, float{FewestEighths}, float{AllEighths}));
}

// A picture only ever gets sharper while it stays in use, so that one whose size swings is not decoded over and over.
bool Covers(TextureCache::Shape held, const Density& density) {
    return held.eighths >= EighthsFor(density) && (held.hasMipmaps || !NeedsMipmaps(density, held.eighths));
}

TextureCache::Shape Improved(TextureCache::Shape held, const Density& density) {
    const int eighths = std::max(held.eighths, EighthsFor(density));
    return {eighths, held.hasMipmaps || NeedsMipmaps(density, eighths)};
}

TextureCache::Shape Fresh(const Density& density) {
    return Improved({FewestEighths, false}, density);
}

float ScaleOf(TextureCache::Shape shape) {
    return static_cast<float>(shape.eighths) / AllEighths;
}

TextureCache::Levels WithMipmaps(Bitmap picture, TextureCache::Shape shape) {
    // Not a braced list, which would copy the picture.
    TextureCache::Levels levels;
    levels.reserve(shape.hasMipmaps ? MipmapLevels + 1 : 1);
    levels.push_back(std::move(picture));
    if (shape.hasMipmaps) {
        for (int level = 0; level < MipmapLevels; ++level) {
            // Sized as graphics cards size their mipmaps.
            levels.push_back(levels.back().Shrunk(glm::max(levels.back().size / 2, 1)));
        }
    }
    return levels;
}

}  // namespace

TextureCache::Slot::~Slot() {
    if (isTaken) FreeSlots().release();
}

bool TextureCache::Slot::Take() {
    while (!isGivenUp) {
        if (FreeSlots().try_acquire_for(10ms)) return isTaken = true;
    }
    return false;
}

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

void TextureCache::Install(Entry& entry, std::span<const Bitmap> levels, Shape shape, bool isDraft) const {
    const Bitmap& picture = levels.front();
    entry = {.texture = Create(picture.size), .isDraft = isDraft, .shape = shape, .bytes = BytesOf(levels)};
    Send(entry.texture.get(), picture, {0, picture.size.y});
    AddMipmaps(entry.texture.get(), levels.subspan(1));
}

SDL_Texture* TextureCache::Full(const DrawList::Batch& batch) {
    const Texture& texture = *batch.texture;
    Entry& entry = entries[texture.Id()];
    const Texture::Rows changed = texture.TakeChanges();
    if (!texture.IsLoadable()) {
        if (!entry.texture) {
            Install(entry, {&texture.Pixels(), 1}, {}, false);
        } else if (changed.end > changed.first) {
            Send(entry.texture.get(), texture.Pixels(), changed);
            renewed.push_back(texture.Id());
        }
        return entry.texture.get();
    }
    const Density density = DensityOf(batch);
    if (entry.texture && !entry.isDraft && Covers(entry.shape, density)) return entry.texture.get();
    const Shape shape = entry.texture && !entry.isDraft ? Improved(entry.shape, density) : Fresh(density);
    if (entry.texture) renewed.push_back(texture.Id());
    Install(entry, WithMipmaps(texture.Load(ScaleOf(shape)), shape), shape, false);
    return entry.texture.get();
}

SDL_Texture* TextureCache::Quick(const DrawList::Batch& batch) {
    const Texture& texture = *batch.texture;
    Entry& entry = entries[texture.Id()];
    if (!entry.texture && texture.IsPage()) {
        if (const std::optional<Bitmap> draft = texture.LoadDraft()) Install(entry, {&*draft, 1}, {}, true);
    }
    // Small pictures and those made at run time come at once.
    if (!entry.texture || !texture.IsLoadable()) return Full(batch);

    if (!entry.transfer) {
        const Density density = DensityOf(batch);
        if (entry.isDraft ? NeedsMoreThanDraft(density) : !Covers(entry.shape, density)) {
            StartTransfer(entry, texture, entry.isDraft ? Fresh(density) : Improved(entry.shape, density));
            // Only a page waits for its decoding; any other picture has been replaced at once.
            if (!entry.transfer) renewed.push_back(texture.Id());
        }
    }
    return entry.texture.get();
}

void TextureCache::StartTransfer(Entry& entry, const Texture& texture, Shape shape) const {
    if (!texture.IsPage()) {
        Install(entry, WithMipmaps(texture.Load(ScaleOf(shape)), shape), shape, false);
        return;
    }
    entry.transfer = std::make_unique<Transfer>();
    Transfer& transfer = *entry.transfer;
    transfer.shape = shape;
    const auto decode = [read = texture.FileReader(), size = texture.Size(), shape, place = transfer.slot.get()] {
        if (!place->Take()) return Levels();
        std::optional<Bitmap> picture = Texture::DecodePage(read(), size, ScaleOf(shape));
        return picture ? WithMipmaps(*std::move(picture), shape) : Levels();
    };
    transfer.decoding = std::async(std::launch::async, decode);
}

void TextureCache::Advance() {
    for (auto& [id, entry] : entries) {
        if (!entry.transfer) continue;
        Transfer& transfer = *entry.transfer;
        if (transfer.decoding.valid()) {
            if (transfer.decoding.wait_for(0s) != std::future_status::ready) continue;
            transfer.levels = transfer.decoding.get();
            if (transfer.levels.empty()) {
                Log::Error("A picture is damaged, so only a lesser copy of it is shown");
                transfer.slot = std::make_unique<Slot>();
            }
        }
        if (transfer.levels.empty()) continue;
        if (SendBand(entry)) renewed.push_back(id);
        return;
    }
}

// The picture takes over a frame after its last band, together with its mipmaps.
bool TextureCache::SendBand(Entry& entry) const {
    Transfer& transfer = *entry.transfer;
    const Bitmap& picture = transfer.levels.front();
    if (!transfer.target) transfer.target = Create(picture.size);
    if (transfer.rowsSent < picture.size.y) {
        const int end = std::min(picture.size.y, transfer.rowsSent + BandPixels / picture.size.x);
        Send(transfer.target.get(), picture, {std::exchange(transfer.rowsSent, end), end});
        return false;
    }
    AddMipmaps(transfer.target.get(), std::span(transfer.levels).subspan(1));
    entry = {.texture = std::move(transfer.target),
             .shape = transfer.shape,
             .bytes = BytesOf(transfer.levels),
             .lastUsed = entry.lastUsed};
    return true;
}

void TextureCache::Trim(const DrawList& list, bool keepsRecent) {
    const Clock::time_point now = Clock::now();
    for (const DrawList::Batch& batch : list.Batches()) {
        if (const auto used = entries.find(batch.textureId); used != entries.end()) used->second.lastUsed = now;
    }
    // Dropping a picture that is still being decoded would wait for the decoder.
    const auto isDecoding = [](const Entry& entry) {
        return entry.transfer && entry.transfer->decoding.valid() &&
               entry.transfer->decoding.wait_for(0s) != std::future_status::ready;
    };
    std::erase_if(entries, [&](const auto& item) {
        const Clock::time_point used = item.second.lastUsed;
        return (keepsRecent ? now - used >= KeepUnusedFor : used < now) && !isDecoding(item.second);
    });
}

std::size_t TextureCache::Bytes() const {
    return std::accumulate(entries.begin(), entries.end(), std::size_t{0},
                           [](std::size_t sum, const auto& entry) { return sum + entry.second.bytes; });
}

}  // namespace engine
