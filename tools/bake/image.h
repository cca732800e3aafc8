// Pixels in memory: RGBA, with the colours already multiplied by alpha.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

class Image {
public:
    Image(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    static Image FromSvg(std::string_view document, int width, int height);
    static Image FromQoi(std::string_view bytes);
    std::string ToQoi() const;
    /// With straight alpha, as other programs take it.
    std::string ToPng() const;

    int Width() const { return width; }
    int Height() const { return height; }

    /// What is not clear, and a clear pixel around it where there is room, to keep turned edges smooth.
    Area Ink() const;

    /// That many times smaller each way, every pixel the mean of those that it covers.
    Image Shrunk(int factor) const;

    /// Copies an area of the source to x, y and repeats its edge pixels outwards over the border.
    void Paste(const Image& source, Area area, int x, int y, int border);

private:
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width;
    int height;
    std::vector<Pixel> pixels;
};

}  // namespace bake
