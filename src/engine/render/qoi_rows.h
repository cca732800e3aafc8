// Reads a QOI picture a row at a time, so that a page can be shrunk as it is decoded without a full-size copy.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class QoiRows {
public:
    // Size() is zero when the bytes do not start a four-channel QOI picture.
    explicit QoiRows(std::string_view bytes);

    IVec2 Size() const { return size; }
    // Fills the next row, as stored (the bake stores premultiplied pixels). False when the data runs out first.
    bool Next(std::span<Pixel> row);

private:
    std::string_view data;
    std::size_t at = 0;
    IVec2 size{};
    Pixel last{0, 0, 0, 255};
    std::array<Pixel, 64> seen{};
    int repeats = 0;
};

}  // namespace engine
