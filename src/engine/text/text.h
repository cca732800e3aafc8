// Words in a rectangle, shrunk when they would not fit. Nothing is shaped until it is drawn or measured.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class TextAlign { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

constexpr auto EnumNames(TextAlign) {
    using enum TextAlign;
    return std::to_array<EnumName<TextAlign>>({
        {"bottom-left", BottomLeft},
        {"bottom", Bottom},
        {"bottom-right", BottomRight},
        {"left", Left},
        {"center", Center},
        {"right", Right},
        {"top-left", TopLeft},
        {"top", Top},
        {"top-right", TopRight},
    });
}

// Where in a rectangle it is: 0 0 is the bottom left.
inline Vec2 Fractions(TextAlign align) {
    const int cell = static_cast<int>(align);
    return Vec2(cell % 3, cell / 3) / 2.0f;
}

class Text : public Graphic {
public:
    static constexpr int Everything = std::numeric_limits<int>::max();

    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);
    // What the player reads, and its number of characters: without the tags.
    std::string PlainText() const;
    int Length() const;
    // Switch it off for whatever the player typed.
    void SetRich(bool readTags);

    void SetFontSize(float newSize);

    // For typewriters: the rest keeps its place but is not drawn.
    int VisibleCount() const { return visibleCount; }
    void SetVisibleCount(int count) { visibleCount = count; }

    // In the object's space, after the glyph effects.
    const TextLayout& GetLayout();
    // Lays it out again, for a glyph effect whose settings have changed.
    void Refresh() { layout.reset(); }

    Vec2 PreferredSize(float maxWidth) override;
    void Draw(Painter& painter) override;

    // Listeners may move, recolour or remove glyphs each time the text is laid out.
    Event<TextLayout&> glyphEffects;

    TextAlign align = TextAlign::Center;
    bool wrap = false;
    // Half the size unless set.
    std::optional<float> minSize;
    // In em. Unless set, an outlined text is a little fatter and wider than a plain one.
    std::optional<float> weight, spacing;
    float lineSpacing = 1.2f;
    float outline = 0;
    Color outlineColor = Color::Rgb(0x5B3A29);
    float outlineDrop = 0;

protected:
    void OnDisable() override { mesh.Discard(); }

private:
    RichText Parse() const;
    const ShapedText& Shaped();
    TextFormat Format() const;
    void Reshape();

    std::string text;
    float size = 44;
    bool rich = true;
    int visibleCount = Everything;

    std::optional<ShapedText> shaped;
    std::optional<TextLayout> layout;
    TextFormat layoutFormat;
    Rect layoutBox;
    TextMesh mesh;
};

}  // namespace engine
