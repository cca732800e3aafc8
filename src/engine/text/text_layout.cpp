/*
 * Turns text into placed glyphs in two stages. A ShapedText holds what does not depend on size:
 * the glyphs and, for each character, whether a line may end after it. LayOutText then builds one
 * Paragraph for each size it tries, which breaks the lines and measures them in its constructor,
 * and asks the first one that fits, or else the smallest, to place the glyphs. A Paragraph only
 * points at the shaped text and the format, so both must outlive it.
 */
#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// A box made from a measured size must hold that text again, whatever the rounding on the way.
constexpr float Slack = 0.05f;

// Begin and end are glyph indices, not character indices, and the end is exclusive. A newline's
// glyph belongs to the line it closes.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  // Without the spaces at its end.
    float size = 0;   // Of its largest glyph.
};

// The lines of a text at one font size.
class Paragraph {
public:
    // LineEnd returns an index beyond the one it is given, so the loop always ends. A wrapWidth of
    // 0 breaks at newlines only.
    Paragraph(const ShapedText& shaped, const TextFormat& format, float size, float wrapWidth)
        : shaped(&shaped), format(&format), size(size) {
        const std::size_t count = shaped.glyphs.size();
        std::vector<std::size_t> ends;
        for (std::size_t begin = 0; begin < count; begin = ends.back()) ends.push_back(LineEnd(begin, wrapWidth));
        if (wrapWidth > 0) KeepLastIdeographCompany(ends, wrapWidth);
        std::size_t begin = 0;
        for (const std::size_t end : ends) AddLine(std::exchange(begin, end), end);
        // A newline at the very end opens one more line without glyphs, which still adds to the
        // height.
        if (shaped.text.characters.ends_with(U'\n')) AddLine(count, count);
    }

    bool Fits(Vec2 box) const {
        // The leading above the first line and below the last holds no ink, so it may stick out.
        const float inkHeight = extent.y - (format->lineSpacing - 1) * size;
        // A size that cut a word in two is refused even if its lines measure within the box, so
        // that a smaller one is tried.
        return !splitsWord && (box.x <= 0 || extent.x <= box.x + Slack) && (box.y <= 0 || inkHeight <= box.y + Slack);
    }

    TextLayout Place(const Rect& box) const {
        TextLayout layout{.size = size, .extent = extent};
        layout.glyphs.reserve(shaped->glyphs.size());
        const Vec2 anchor = box.At(format->align);
        // With align.y at 0.5 and an extent 96 high, the first line starts 48 above the anchor.
        float top = anchor.y + extent.y * (1 - format->align.y);
        for (const Line& line : lines) {
            const float height = line.size * format->lineSpacing;
            // The width leaves out blanks at the end, so they do not pull a centred or
            // right-aligned line to the left.
            Vec2 pen(anchor.x - line.width * format->align.x, top - height / 2 - line.size * BaselineDrop);
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const ShapedGlyph& glyph = shaped->glyphs[i];
                layout.glyphs.push_back({glyph.typeface, glyph.id, glyph.character, layout.lineCount,
                                         static_cast<int>(i - line.begin), SizeOf(i), AdvanceOf(i),
                                         pen + Vec2(glyph.offsetX, glyph.offsetY) * SizeOf(i),
                                         shaped->text.markup[glyph.character]});
                pen.x += AdvanceOf(i);
            }
            top -= height;
            ++layout.lineCount;
        }
        return layout;
    }

private:
    char32_t CharacterOf(std::size_t glyph) const { return shaped->text.characters[shaped->glyphs[glyph].character]; }
    bool IsBlank(std::size_t glyph) const { return CharacterOf(glyph) <= U' ' || CharacterOf(glyph) == U'\u3000'; }
    float AdvanceOf(std::size_t glyph) const {
        return (shaped->glyphs[glyph].advance + format->spacing) * SizeOf(glyph);
    }
    // Without the letter spacing, which would otherwise count as width after a line's last glyph.
    float InkAdvanceOf(std::size_t glyph) const { return shaped->glyphs[glyph].advance * SizeOf(glyph); }

    float SizeOf(std::size_t glyph) const {
        const std::optional<float>& tagged = shaped->text.markup[shaped->glyphs[glyph].character].size;
        // Tagged sizes shrink in step with the rest: a tag of 66 in a format of 44 comes out as 33
        // when 22 is tried.
        return tagged ? *tagged * size / format->size : size;
    }

    std::size_t LineEnd(std::size_t begin, float wrapWidth) {
        std::size_t lastBreak = begin;
        float x = 0;
        for (std::size_t i = begin; i < shaped->glyphs.size(); ++i) {
            if (CharacterOf(i) == U'\n') return i + 1;
            // Blanks may hang over the edge, so they never start a new line. The first glyph is
            // taken however narrow the width, or the line would stay empty and the constructor
            // would loop for ever.
            if (wrapWidth > 0 && i > begin && !IsBlank(i) && x + InkAdvanceOf(i) > wrapWidth + Slack) {
                if (lastBreak > begin) return lastBreak;
                splitsWord = true;
                return i;
            }
            x += AdvanceOf(i);
            // Breaks are stored by character and lines are cut by glyph, hence the detour through
            // the glyph's character.
            if (shaped->canBreakAfter[shaped->glyphs[i].character]) lastBreak = i + 1;
        }
        return shaped->glyphs.size();
    }

    // A Chinese character alone on the last line reads as a slip, so the line above hands it one more.
    void KeepLastIdeographCompany(std::vector<std::size_t>& ends, float wrapWidth) const {
        if (ends.size() < 2) return;
        const std::size_t lastBegin = ends[ends.size() - 2];
        const std::size_t previousBegin = ends.size() > 2 ? ends[ends.size() - 3] : 0;
        // The line above was ended by a newline in the text, so nothing is moved across it.
        if (CharacterOf(lastBegin - 1) == U'\n') return;
        int ideographs = 0;
        for (std::size_t i = lastBegin; i < ends.back(); ++i) {
            // A letter or figure is company enough. Punctuation is not: one ideograph and a full
            // stop still count as alone.
            if (IsLetterOrFigure(CharacterOf(i))) return;
            ideographs += IsIdeograph(CharacterOf(i)) ? 1 : 0;
        }
        if (ideographs != 1) return;
        // Two glyphs at least stay above, and the new last line must still fit.
        for (std::size_t split = lastBegin - 1; split >= previousBegin + 2; --split) {
            if (!shaped->canBreakAfter[shaped->glyphs[split - 1].character]) continue;
            float width = 0;
            for (std::size_t i = split; i < ends.back(); ++i)
                width += i + 1 < ends.back() ? AdvanceOf(i) : InkAdvanceOf(i);
            // Only the nearest allowed break is tried. If the last line would then be too wide,
            // the lines stay as they were.
            if (width <= wrapWidth + Slack) ends[ends.size() - 2] = split;
            return;
        }
    }

    // Kana and Hangul lie outside these ranges, so they do not count as ideographs.
    static bool IsIdeograph(char32_t c) {
        return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
               (c >= 0x20000 && c <= 0x3FFFF);
    }
    // The second row holds the full-width forms of the same figures and letters.
    static bool IsLetterOrFigure(char32_t c) {
        return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
               (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
    }

    void AddLine(std::size_t begin, std::size_t end) {
        // An empty line has no glyph to take its height from, so it gets the paragraph's size.
        Line line{begin, end, 0, begin == end ? size : 0};
        float x = 0;
        for (std::size_t i = begin; i < end; ++i) {
            if (!IsBlank(i)) line.width = x + InkAdvanceOf(i);
            line.size = std::max(line.size, SizeOf(i));
            x += AdvanceOf(i);
        }
        extent = {std::max(extent.x, line.width), extent.y + line.size * format->lineSpacing};
        lines.push_back(line);
    }

    const ShapedText* shaped;
    const TextFormat* format;
    float size;
    std::vector<Line> lines;
    Vec2 extent{};
    bool splitsWord = false;
};

// Steps down in whole sizes, so that shrunken texts share their glyphs in the atlas.
Paragraph LargestThatFits(const ShapedText& shaped, const TextFormat& format, Vec2 box, bool wrap) {
    // The next size down from 44.5 is 44, then 43, and the last step lands on minSize even if that
    // is not whole.
    for (float size = format.size;; size = std::max(std::ceil(size) - 1, format.minSize)) {
        Paragraph paragraph(shaped, format, size, wrap ? box.x : 0);
        // The smallest size is returned whether it fits or not, so callers that care must ask Fits
        // again. The floor of 1 ends the loop when minSize is 0 or less.
        if (size <= std::max(format.minSize, 1.0f) || paragraph.Fits(box)) return paragraph;
    }
}

}  // namespace

// The glyphs are shaped from the member, as the source has been moved from; this relies on text
// being declared before glyphs.
ShapedText::ShapedText(Fonts& fonts, RichText source) : text(std::move(source)), glyphs(fonts.Shape(text.characters)) {
    if (text.characters.empty()) return;

    init_linebreak();
    const std::vector<utf32_t> codePoints(text.characters.begin(), text.characters.end());
    std::vector<char> breaks(codePoints.size());
    set_linebreaks_utf32(codePoints.data(), codePoints.size(), nullptr, breaks.data());
    // Only optional breaks are marked. LineEnd finds the forced ones itself, from the newline
    // characters.
    for (const char kind : breaks) canBreakAfter.push_back(kind == LINEBREAK_ALLOWBREAK);
}

TextLayout LayOutText(const ShapedText& shaped, const TextFormat& format, const Rect& box) {
    const Paragraph best = LargestThatFits(shaped, format, box.Size(), format.wrap);
    if (!format.wrap && format.minSize < format.size && !best.Fits(box.Size())) {
        // A translation that is too long even at the smallest size is better on two lines than over the edge.
        const Paragraph wrapped = LargestThatFits(shaped, format, box.Size(), true);
        if (wrapped.Fits(box.Size())) return wrapped.Place(box);
    }
    // Also reached when wrapping did not help: the text then stays unwrapped at its smallest size
    // and sticks out.
    return best.Place(box);
}

}  // namespace engine
