// Pixels to draw with. The window uploads a texture when it is first drawn and drops it when it no longer is.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

// Premultiplied pixels, top row first.
struct Bitmap {
    IVec2 size{};
    std::vector<Pixel> pixels;

    Bitmap() = default;
    explicit Bitmap(IVec2 bitmapSize, Pixel fill = {})
        : size(bitmapSize), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    Bitmap Crop(IVec2 corner, IVec2 cropSize) const;
    // Smaller, each pixel the mean of those it covers.
    Bitmap Shrunk(IVec2 smallerSize) const;

    // QOI as the bake writes it, PNG or JPEG; none for anything else. Shrinking as it decodes spares a full-size copy.
    static std::optional<Bitmap> Decode(std::string_view bytes, float scale = 1);
    static IVec2 ScaledSize(IVec2 size, float scale);
    // For opaque pictures such as screenshots.
    std::string EncodePng() const;
};

class Texture {
public:
    // A picture that can be loaded again whenever it is needed, and so keeps no pixels. It gets mipmaps when drawn
    // small.
    Texture(IVec2 size, std::function<Bitmap()> load);
    // A baked page, "pictures/Kit-0". A large one has a draft beside it, at a quarter of its width.
    Texture(IVec2 size, std::string pagePath);
    // A picture made at run time.
    explicit Texture(Bitmap pixels);
    // Says that a part of a page was baked at less than a texel for each design pixel, since it is soft; at none,
    // it is stretched to any size and has no detail to keep. The first mark that holds a point is the one that counts.
    void MarkSoft(const Rect& uv, float detail);

    Texture(const Texture&) = delete;

    static const Texture& White();

    IVec2 Size() const { return size; }
    // Changes part of a picture made at run time.
    void Write(IVec2 corner, const Bitmap& patch);

    // ---- For the window.
    struct Rows {
        int first = 0, end = 0;
    };
    std::uint64_t Id() const { return id; }
    bool IsLoadable() const { return static_cast<bool>(load) || IsPage(); }
    bool IsPage() const { return !page.empty(); }
    // Texels for each design pixel where the page has this point: 1 but for soft and stretched art.
    float DetailAt(Vec2 uv) const;
    // At a scale of 1 or less, for a window that shows it small.
    Bitmap Load(float scale = 1) const;
    // None unless it is a page that has one.
    std::optional<Bitmap> LoadDraft() const;
    // Reads a page as it is stored, on whichever thread calls it, so that another thread can decode it.
    std::function<std::string()> FileReader() const;
    // None when the bytes are not the page at that scale.
    static std::optional<Bitmap> DecodePage(std::string_view bytes, IVec2 fullSize, float scale);
    const Bitmap& Pixels() const { return pixels; }
    bool HasChanges() const { return changed.end > changed.first; }
    Rows TakeChanges() const { return std::exchange(changed, {}); }

private:
    std::string ReadFile() const;

    std::uint64_t id;
    IVec2 size;
    std::function<Bitmap()> load;
    std::string page;
    struct SoftArea {
        Rect uv;
        float detail;
    };
    std::vector<SoftArea> softAreas;
    Bitmap pixels;
    mutable Rows changed;
};

}  // namespace engine
