// Pictures and texts in other shapes than the usual rectangle and lines.
#pragma once

#include "engine/ui/image.h"
#include "framework/common/uses_engine.h"

namespace engine {
struct TextLayout;
}

namespace framework {

// Its sprite cut to a disc or a ring, from the right and counter-clockwise.
class CircleImage : public Image {
public:
    static void Describe(Type<CircleImage>& type);

    void Draw(Painter& painter) override;
    bool Contains(Vec2 local) const override;

    float fillPercent = 1;
    bool fill = true;
    float thickness = 5;
    int segements = 20;

private:
    // Pairs of an outer and an inner point, along the arc.
    std::vector<Vec2> Spokes() const;
};

// Sets the object's Text in columns, the first on the right.
class VerticalText : public Component {
public:
    static void Describe(Type<VerticalText>& type);

private:
    void OnCreate() override;
    void Arrange(TextLayout& layout);

    float spacing = 1;
};

// A RawImage that can go back to a size of its own.
class RawImagePot : public RawImage {
public:
    static void Describe(Type<RawImagePot>& type);
    void SetOriginSize();

private:
    Vec2 originSize{100, 100};
};

}  // namespace framework
