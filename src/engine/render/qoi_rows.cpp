/*
 * Decodes a QOI stream into the rows its caller supplies. The constructor checks the header; each
 * Next() then resumes from the position, last pixel, colour table and pending run that the
 * previous call left, so rows must be read in order and be as wide as the picture.
 */
#include "engine/render/qoi_rows.h"

namespace engine {
namespace {

constexpr std::size_t HeaderBytes = 14, EndBytes = 8;
// The widest picture that a row of pixels is allowed to hold.
constexpr std::uint32_t LargestSide = 1 << 14;

// The two full tags also have both top bits set, so they must be tested before the masked ones, or
// they would pass for runs.
enum : std::uint8_t {
    Rgb = 0xFE,
    Rgba = 0xFF,
    TagMask = 0xC0,
    Index = 0x00,
    Diff = 0x40,
    Luma = 0x80,
};

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

int HashOf(Pixel p) {
    return (p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) % 64;
}

}  // namespace

QoiRows::QoiRows(std::string_view bytes) {
    if (bytes.size() < HeaderBytes + EndBytes || !bytes.starts_with("qoif") || bytes[12] != 4) return;
    const std::uint32_t width = BigEndian(bytes.substr(4, 4)), height = BigEndian(bytes.substr(8, 4));
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide) return;
    size = IVec2(static_cast<int>(width), static_cast<int>(height));
    // The end marker is cut off here, so that it is not read as pixels.
    data = bytes.substr(0, bytes.size() - EndBytes);
    at = HeaderBytes;
}

bool QoiRows::Next(std::span<Pixel> row) {
    const auto byte = [this] { return static_cast<std::uint8_t>(data[at++]); };
    for (Pixel& pixel : row) {
        // A run may cross into the next row, which is why the count outlives the call.
        if (repeats > 0) {
            --repeats;
            pixel = last;
            continue;
        }
        if (at >= data.size()) return false;
        const std::uint8_t tag = byte();
        if (tag == Rgb || tag == Rgba) {
            if (at + (tag == Rgba ? 4 : 3) > data.size()) return false;
            last.r = byte();
            last.g = byte();
            last.b = byte();
            if (tag == Rgba) last.a = byte();
        } else if ((tag & TagMask) == Index) {
            // The top bits are zero here, so the tag itself is a slot from 0 to 63.
            last = seen[tag];
        } else if ((tag & TagMask) == Diff) {
            last.r += ((tag >> 4) & 3) - 2;
            last.g += ((tag >> 2) & 3) - 2;
            last.b += (tag & 3) - 2;
        } else if ((tag & TagMask) == Luma) {
            if (at >= data.size()) return false;
            const std::uint8_t next = byte();
            // Tag 0xA5 gives green 5; a next byte of 0x97 then gives red 5 - 8 + 9 = 6 and blue 5
            // - 8 + 7 = 4.
            const int green = (tag & 0x3F) - 32;
            last.r += green - 8 + ((next >> 4) & 0x0F);
            last.g += green;
            last.b += green - 8 + (next & 0x0F);
        } else {  // a run of the last pixel
            // This pixel is the first of the run: 0xC4 leaves four repeats, five pixels in all.
            repeats = tag & 0x3F;
        }
        seen[HashOf(last)] = last;
        pixel = last;
    }
    return true;
}

}  // namespace engine
