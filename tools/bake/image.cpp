/*
 * Draws SVG documents into pixel buffers, converts these to and from QOI and PNG, and trims,
 * shrinks and pastes them. Pixels stay premultiplied from drawing through QOI, which is lossless
 * and stores the four channels as they are; only ToPng divides the alpha out again, on a copy. C
 * libraries hand out the resources here, and Own ties each to its release function so that a throw
 * frees it too.
 */
#include "image.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>

#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#include <qoi.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace bake {
namespace {

template <typename T, typename Release>
std::unique_ptr<T, Release> Own(T* pointer, Release release) {
    return {pointer, release};
}

// Takes ownership of the error. The exception copies the message before the error is freed, and a
// null error gives the general text.
[[noreturn]] void Fail(GError* error) {
    const auto owned = Own(error, g_error_free);
    throw std::runtime_error(owned ? owned->message : "cannot draw the sprite");
}

}  // namespace

Image Image::FromSvg(std::string_view document, int width, int height) {
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(document.data());
    const auto svg = Own(rsvg_handle_new_from_data(bytes, document.size(), &error), g_object_unref);
    if (!svg) Fail(error);

    Image image(width, height);
    // Cairo draws straight into the image's own memory, without a copy. The pixels must therefore
    // stay in place while the surface lives, and the row length of width * 4 relies on Pixel being
    // four bytes.
    const auto surface = Own(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                                 CAIRO_FORMAT_ARGB32, width, height, width * 4),
                             cairo_surface_destroy);
    const auto cairo = Own(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(svg.get(), cairo.get(), &viewport, &error)) Fail(error);
    // Pending drawing must reach the memory before the loop below touches it.
    cairo_surface_flush(surface.get());

    static_assert(std::endian::native == std::endian::little, "Cairo's words are taken as the bytes B, G, R, A");
    for (Pixel& pixel : image.pixels) std::swap(pixel.red, pixel.blue);
    return image;
}

Image Image::FromQoi(std::string_view bytes) {
    qoi_desc description{};
    // The 4 asks for RGBA whatever the data holds, so the size of the copy below fits.
    const auto decoded = Own(qoi_decode(bytes.data(), static_cast<int>(bytes.size()), &description, 4), free);
    if (!decoded) throw std::runtime_error("a picture in the cache is damaged: delete the cache");
    Image image(static_cast<int>(description.width), static_cast<int>(description.height));
    std::memcpy(image.pixels.data(), decoded.get(), image.pixels.size() * sizeof(Pixel));
    return image;
}

std::string Image::ToQoi() const {
    const qoi_desc description{static_cast<unsigned>(width), static_cast<unsigned>(height), 4, QOI_SRGB};
    int size = 0;
    const auto encoded = Own(qoi_encode(pixels.data(), &description, &size), free);
    if (!encoded) throw std::runtime_error("cannot encode a picture");
    return {static_cast<const char*>(encoded.get()), static_cast<size_t>(size)};
}

std::string Image::ToPng() const {
    std::vector<Pixel> straight = pixels;
    for (Pixel& pixel : straight) {
        // A clear pixel has no colour to recover, and its alpha would divide by zero.
        if (pixel.alpha == 0) continue;
        const auto divide = [alpha = pixel.alpha](std::uint8_t channel) {
            // Adding half the alpha rounds to the nearest: channel 64 at alpha 128 gives (16320 +
            // 64) / 128 = 128. The limit holds a channel that exceeds its alpha.
            return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
        };
        pixel = {divide(pixel.red), divide(pixel.green), divide(pixel.blue), pixel.alpha};
    }
    std::string png;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, width, height, 4, straight.data(), width * 4) == 0)
        throw std::runtime_error("cannot encode a picture");
    return png;
}

Area Image::Ink() const {
    // The bounds start inside out, so the first inked pixel sets all four, and right stays -1 when
    // there is none.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).alpha == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // A fully clear image still yields one pixel, so that Paste has an edge to repeat.
    if (right < 0) return {0, 0, 1, 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // Ink in columns 3 to 5 of 10 gives left 2 and width min(7, 10) - 2 = 5, that is columns 2 to
    // 6.
    return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

Image Image::Shrunk(int factor) const {
    Image small(std::max(width / factor, 1), std::max(height / factor, 1));
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            int red = 0, green = 0, blue = 0, alpha = 0, count = 0;
            // Each block ends where the next begins, so no source pixel is skipped or counted
            // twice. A width of 5 shrunk by 2 gives two columns, which cover 0 to 1 and 2 to 4.
            for (int row = y * height / small.height; row < (y + 1) * height / small.height; ++row) {
                for (int column = x * width / small.width; column < (x + 1) * width / small.width; ++column) {
                    const Pixel& pixel = At(column, row);
                    red += pixel.red;
                    green += pixel.green;
                    blue += pixel.blue;
                    alpha += pixel.alpha;
                    ++count;
                }
            }
            const auto mean = [count](int sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
            small.At(x, y) = {mean(red), mean(green), mean(blue), mean(alpha)};
        }
    }
    return small;
}

// The area needs at least one pixel each way, and the target needs room for the border on all
// sides, as At checks no bounds. With width 3 and border 2, the columns read are 0, 0, 0, 1, 2, 2,
// 2.
void Image::Paste(const Image& source, Area area, int x, int y, int border) {
    for (int row = -border; row < area.height + border; ++row) {
        for (int column = -border; column < area.width + border; ++column) {
            At(x + column, y + row) =
                source.At(area.x + std::clamp(column, 0, area.width - 1), area.y + std::clamp(row, 0, area.height - 1));
        }
    }
}

}  // namespace bake
