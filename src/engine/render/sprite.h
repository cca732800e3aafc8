// A named picture in a texture. Cheap to copy; the default one is empty and draws nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/value.h"
#include "engine/core/math.h"

namespace engine {

class Texture;
struct Bitmap;

struct SpriteData {
    std::string name;
    std::shared_ptr<const Texture> texture;
    // In design pixels about the pivot, y up. `ink` is the part of `box` that is not blank.
    Rect box, ink;
    // `uv.min` lies at `ink.min`, so v falls from min to max.
    Rect uv;
    Insets slice;
    mutable std::shared_ptr<const SpriteData> grey;
};

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const SpriteData> spriteData) : data(std::move(spriteData)) {}
    // A picture made at run time, with its pivot in the middle.
    explicit Sprite(Bitmap pixels);

    explicit operator bool() const { return data != nullptr; }
    const SpriteData* operator->() const { return data.get(); }
    bool operator==(const Sprite&) const = default;

    Vec2 Size() const { return data ? data->box.Size() : Vec2(0); }
    // The same picture without colour.
    Sprite Grey() const;
    // Frees the page that was decoded to make grey pictures; called after a frame is drawn.
    static void ReleaseGreyScratch();

private:
    std::shared_ptr<const SpriteData> data;
};

template <>
struct ValueParser<Sprite> {
    static Sprite Parse(std::string_view name);
};

}  // namespace engine
