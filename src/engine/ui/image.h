// Pictures in rectangles.
#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// Left to right, bottom to top, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

constexpr auto EnumNames(FillMethod) {
    using enum FillMethod;
    return std::to_array<EnumName<FillMethod>>(
        {{"horizontal", Horizontal}, {"vertical", Vertical}, {"radial", Radial}});
}

// A sliced sprite stretches its middle; any other keeps its shape and is centred. An object without a size takes the
// sprite's.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    void Draw(Painter& painter) override;
    Vec2 PreferredSize(float) override { return sprite.Size(); }
    void SetNativeSize();

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    Sprite sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Drawn this far beyond the rectangle: room for a frame's outline and shadow.
    Insets outset;
    bool stretch = false;
    // Repeats the sprite (or a sliced one's middle, sideways) instead of stretching it.
    bool tiled = false;
    // A plain rectangle of `color`, with no sprite.
    bool solid = false;
    bool additive = false;

protected:
    void OnCreate() override;

private:
    float fillAmount = 1;
};

// Shows a window onto a picture that repeats without end.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    void Draw(Painter& painter) override;
    Vec2 PreferredSize(float) override { return sprite.Size(); }

    Sprite sprite;
    Rect uvRect{{0, 0}, {1, 1}};
};

}  // namespace engine
