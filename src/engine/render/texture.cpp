#include "engine/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#include <qoi.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int Channels = 4;

using Buffer = std::unique_ptr<void, decltype(&std::free)>;

std::uint64_t NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

std::optional<Bitmap> ToBitmap(const Buffer& decoded, IVec2 size) {
    if (!decoded) return std::nullopt;
    Bitmap bitmap;
    bitmap.size = size;
    const auto* first = static_cast<const Pixel*>(decoded.get());
    bitmap.pixels.assign(first, first + static_cast<std::size_t>(size.x) * size.y);
    return bitmap;
}

}  // namespace

Bitmap Bitmap::Crop(IVec2 corner, IVec2 cropSize) const {
    Bitmap part(cropSize);
    for (int y = 0; y < cropSize.y; ++y) std::copy_n(&At(corner.x, corner.y + y), cropSize.x, &part.At(0, y));
    return part;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const int length = static_cast<int>(bytes.size());
    if (bytes.starts_with("qoif")) {
        qoi_desc header{};
        const Buffer decoded(qoi_decode(bytes.data(), length, &header, Channels), &std::free);
        return ToBitmap(decoded, IVec2(header.width, header.height));
    }
    IVec2 size{};
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const Buffer decoded(stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, Channels), &std::free);
    std::optional<Bitmap> bitmap = ToBitmap(decoded, size);
    if (!bitmap) return std::nullopt;
    for (Pixel& p : bitmap->pixels) {
        for (std::uint8_t* part : {&p.r, &p.g, &p.b}) *part = *part * p.a / 255;
    }
    return bitmap;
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

Texture::Texture(IVec2 textureSize, std::string pagePath) : id(NextId()), size(textureSize), page(std::move(pagePath)) {
    load = [this] {
        std::optional<Bitmap> decoded = Bitmap::Decode(ReadFile());
        if (decoded && decoded->size == size) return *std::move(decoded);
        Log::Error("The picture {}.qoi is missing or damaged", page);
        return Bitmap(size);
    };
}

std::string Texture::ReadFile() const {
    return Assets::ReadFile(page + ".qoi").value_or("");
}

std::optional<Bitmap> Texture::LoadDraft() const {
    const std::optional<std::string> file = page.empty() ? std::nullopt : Assets::ReadFile(page + ".draft.qoi");
    return file ? Bitmap::Decode(*file) : std::nullopt;
}

Texture::Texture(Bitmap bitmap) : id(NextId()), size(bitmap.size), pixels(std::move(bitmap)) {}

const Texture& Texture::White() {
    static const Texture white(Bitmap({2, 2}, {255, 255, 255, 255}));
    return white;
}

void Texture::Write(IVec2 corner, const Bitmap& patch) {
    if (patch.pixels.empty()) return;
    for (int y = 0; y < patch.size.y; ++y)
        std::copy_n(&patch.At(0, y), patch.size.x, &pixels.At(corner.x, corner.y + y));
    const Rows rows{corner.y, corner.y + patch.size.y};
    changed = HasChanges() ? Rows{std::min(changed.first, rows.first), std::max(changed.end, rows.end)} : rows;
}

}  // namespace engine
