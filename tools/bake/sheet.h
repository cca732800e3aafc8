// Cuts an SVG sheet into sprites, each a small SVG document of its own. The format is in docs/art.md.
#pragma once

#include <array>
#include <map>

#include "problems.h"

namespace bake {

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

struct Sprite {
    std::string name;
    std::string atlas;
    Place place;
    Box box;
    std::array<double, 4> slice{};
    bool isSliced = false;
    int pixelWidth = 0;
    int pixelHeight = 0;

    /// Holds only the definitions that the sprite uses, so that a change to any other does not redraw it.
    std::string document;
    /// Where the cache keeps its pixels.
    std::string key;
};

/// By name.
using Sprites = std::map<std::string, Sprite>;

std::vector<Sprite> ReadSheet(const fs::path& file);

/// The sprite's document with another part of it in view, drawn at that many pixels.
std::string Reframed(const Sprite& sprite, const Box& view, int pixelWidth, int pixelHeight);

}  // namespace bake
