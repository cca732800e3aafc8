/*
 * Decodes QOI, PNG and JPEG bytes into premultiplied bitmaps, shrinks them by area, and gives
 * textures three sources of pixels: a baked page file, a loader function, or a bitmap held in
 * memory. Texture::Load picks the source and returns pixels at the asked scale; Bitmap::ScaledSize
 * fixes the size for each scale, so decoding, checking and the blank substitute agree on it.
 * In-memory textures can be patched through Write, which gathers the changed rows until
 * TakeChanges collects them.
 */
#include "engine/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <cstring>
#include <glm/vec4.hpp>
#include <memory>
#include <span>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/qoi_rows.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr int Channels = 4;

using Buffer = std::unique_ptr<void, decltype(&std::free)>;

// Ids start at 1, which leaves 0 free to mean no texture, as the scratch page for grey sprites
// relies on.
std::uint64_t NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

// Each pixel weighs in by the part of it that falls within the smaller one's area. One row of sums at a time keeps
// the memory small, and the rows are asked for in order, so that they can come straight from a decoder.
template <class RowAt>
Bitmap Shrink(IVec2 size, IVec2 to, RowAt rowAt) {
    Bitmap smaller(to);
    // Going from 5 rows to 2 gives a step of 2.5: the first result row takes rows 0 and 1 whole
    // and half of row 2, the second takes the other half and rows 3 and 4. Row 2 is thus asked for
    // twice running, and rowAt must be able to give it again.
    const Vec2 step = Vec2(size) / Vec2(to);
    const float weight = 1 / (step.x * step.y);
    std::vector<glm::vec4> sums(size.x);
    const auto overlap = [](float begin, float end, int cell) {
        return std::min(end, cell + 1.0f) - std::max(begin, static_cast<float>(cell));
    };
    for (int y = 0; y < to.y; ++y) {
        std::fill(sums.begin(), sums.end(), glm::vec4(0));
        const float top = y * step.y, bottom = std::min((y + 1) * step.y, static_cast<float>(size.y));
        for (int row = Truncate(top); row < size.y && row < bottom; ++row) {
            const float share = overlap(top, bottom, row);
            const Pixel* source = rowAt(row);
            // An empty bitmap tells the caller that the rows ran out.
            if (!source) return {};
            for (int x = 0; x < size.x; ++x) {
                sums[x] += share * glm::vec4(source[x].r, source[x].g, source[x].b, source[x].a);
            }
        }
        for (int x = 0; x < to.x; ++x) {
            const float left = x * step.x, right = std::min((x + 1) * step.x, static_cast<float>(size.x));
            glm::vec4 sum(0);
            for (int column = Truncate(left); column < size.x && column < right; ++column) {
                sum += overlap(left, right, column) * sums[column];
            }
            // Adding 0.5 makes the cast round to nearest; the clamp keeps float error from
            // wrapping a byte.
            const glm::vec4 mean = glm::clamp(sum * weight + 0.5f, 0.0f, 255.0f);
            smaller.At(x, y) = {static_cast<std::uint8_t>(mean.r), static_cast<std::uint8_t>(mean.g),
                                static_cast<std::uint8_t>(mean.b), static_cast<std::uint8_t>(mean.a)};
        }
    }
    return smaller;
}

Bitmap ShrinkInMemory(const Pixel* pixels, IVec2 size, IVec2 to) {
    return Shrink(size, to, [&](int row) { return pixels + static_cast<std::size_t>(row) * size.x; });
}

std::optional<Bitmap> ToBitmap(const Buffer& decoded, IVec2 size, float scale) {
    if (!decoded) return std::nullopt;
    const auto* first = static_cast<const Pixel*>(decoded.get());
    if (scale < 1) return ShrinkInMemory(first, size, Bitmap::ScaledSize(size, scale));
    Bitmap bitmap;
    bitmap.size = size;
    bitmap.pixels.assign(first, first + static_cast<std::size_t>(size.x) * size.y);
    return bitmap;
}

// A row at a time, into the bitmap or through the shrinking.
std::optional<Bitmap> DecodeQoi(std::string_view bytes, float scale) {
    QoiRows rows(bytes);
    const IVec2 size = rows.Size();
    if (size.x == 0) return std::nullopt;
    if (scale >= 1) {
        Bitmap bitmap(size);
        for (int y = 0; y < size.y; ++y) {
            if (!rows.Next(std::span(&bitmap.At(0, y), size.x))) return std::nullopt;
        }
        return bitmap;
    }
    std::vector<Pixel> row(size.x);
    // The index of the row now held in `row`, or -1 before the first. Asking for the same row
    // again decodes nothing, which the shared boundary rows of Shrink need.
    int decoded = -1;
    Bitmap smaller = Shrink(size, Bitmap::ScaledSize(size, scale), [&](int wanted) -> const Pixel* {
        for (; decoded < wanted; ++decoded) {
            if (!rows.Next(row)) return nullptr;
        }
        return row.data();
    });
    if (smaller.pixels.empty()) return std::nullopt;
    return smaller;
}

}  // namespace

Bitmap Bitmap::Crop(IVec2 corner, IVec2 cropSize) const {
    Bitmap part(cropSize);
    for (int y = 0; y < cropSize.y; ++y) std::copy_n(&At(corner.x, corner.y + y), cropSize.x, &part.At(0, y));
    return part;
}

Bitmap Bitmap::Shrunk(IVec2 smallerSize) const {
    return pixels.empty() ? Bitmap() : ShrinkInMemory(pixels.data(), size, glm::min(smallerSize, size));
}

IVec2 Bitmap::ScaledSize(IVec2 size, float scale) {
    // Rounds up and stays at 1 or more, so 101 pixels at a scale of 0.25 give 26, and a thin
    // picture does not vanish.
    return glm::max(IVec2(glm::ceil(Vec2(size) * scale)), 1);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, float scale) {
    const int length = static_cast<int>(bytes.size());
    if (bytes.starts_with("qoif")) return DecodeQoi(bytes, scale);
    IVec2 size{};
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    // Four channels are asked for whatever the file holds, so that the result can be read as
    // Pixels.
    const Buffer decoded(stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, Channels), &std::free);
    if (!decoded) return std::nullopt;
    auto* first = static_cast<Pixel*>(decoded.get());
    for (Pixel& p : std::span(first, static_cast<std::size_t>(size.x) * size.y)) {
        // Decoded colours are not yet multiplied by alpha: a channel of 200 at alpha 128 becomes
        // 100.
        for (std::uint8_t* part : {&p.r, &p.g, &p.b}) *part = *part * p.a / 255;
    }
    return ToBitmap(decoded, size, scale);
}

std::string Bitmap::EncodePng() const {
    std::string png;
    const auto append = [](void* out, void* data, int length) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), length);
    };
    if (!pixels.empty()) stbi_write_png_to_func(append, &png, size.x, size.y, Channels, pixels.data(), 0);
    return png;
}

Texture::Texture(IVec2 textureSize, std::function<Bitmap()> loader)
    : id(NextId()), size(textureSize), load(std::move(loader)) {}

Texture::Texture(IVec2 textureSize, std::string pagePath)
    : id(NextId()), size(textureSize), page(std::move(pagePath)) {}

Bitmap Texture::Load(float scale) const {
    if (IsPage()) {
        if (std::optional<Bitmap> decoded = DecodePage(ReadFile(), size, scale)) return *std::move(decoded);
        Log::Error("The picture {}.qoi is missing or damaged", page);
        // A blank picture of the expected size stands in, so that callers can go on with the right
        // dimensions.
        return Bitmap(Bitmap::ScaledSize(size, std::min(scale, 1.0f)));
    }
    Bitmap loaded = load ? load() : pixels;
    return scale < 1 ? loaded.Shrunk(Bitmap::ScaledSize(loaded.size, scale)) : loaded;
}

std::optional<Bitmap> Texture::DecodePage(std::string_view bytes, IVec2 fullSize, float scale) {
    std::optional<Bitmap> decoded = Bitmap::Decode(bytes, scale);
    // A well-formed picture of the wrong size is refused too, and Load then reports the page as
    // damaged.
    if (!decoded || decoded->size != Bitmap::ScaledSize(fullSize, std::min(scale, 1.0f))) return std::nullopt;
    return decoded;
}

std::string Texture::ReadFile() const {
    return Assets::ReadFile(page + ".qoi").value_or("");
}

// A file on disk is only located here and is read when the returned function runs. Without a disk
// path, the bytes are read now and carried in the function, so each call hands out a copy.
std::function<std::string()> Texture::FileReader() const {
    const std::string file = page + ".qoi";
    if (std::optional<std::filesystem::path> path = Assets::DiskPath(file)) {
        return [path = *std::move(path)] { return engine::ReadFile(path).value_or(""); };
    }
    return [bytes = ReadFile()] { return bytes; };
}

std::optional<Bitmap> Texture::LoadDraft() const {
    const std::optional<std::string> file = page.empty() ? std::nullopt : Assets::ReadFile(page + ".draft.qoi");
    return file ? Bitmap::Decode(*file) : std::nullopt;
}

Texture::Texture(Bitmap bitmap) : id(NextId()), size(bitmap.size), pixels(std::move(bitmap)) {}

void Texture::MarkSoft(const Rect& uv, float detail) {
    // Sprites store uv with v falling, so the corners are put in order for Contains to work.
    softAreas.push_back({{glm::min(uv.min, uv.max), glm::max(uv.min, uv.max)}, detail});
}

float Texture::DetailAt(Vec2 uv) const {
    for (const SoftArea& area : softAreas) {
        if (area.uv.Contains(uv)) return area.detail;
    }
    return 1;
}

const Texture& Texture::White() {
    static const Texture white(Bitmap({2, 2}, {255, 255, 255, 255}));
    return white;
}

void Texture::Write(IVec2 corner, const Bitmap& patch) {
    if (patch.pixels.empty()) return;
    // The patch must lie wholly within the picture, as neither axis is clipped.
    for (int y = 0; y < patch.size.y; ++y)
        std::copy_n(&patch.At(0, y), patch.size.x, &pixels.At(corner.x, corner.y + y));
    const Rows rows{corner.y, corner.y + patch.size.y};
    // One range covers all pending changes: rows 2 to 5 and then 10 to 12 become 2 to 12, with the
    // untouched rows between.
    changed = HasChanges() ? Rows{std::min(changed.first, rows.first), std::max(changed.end, rows.end)} : rows;
}

}  // namespace engine
