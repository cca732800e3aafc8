/*
 * Shapes text with HarfBuzz and rasterises glyphs with FreeType, from two font files that are
 * opened on first use. Shape cuts a text into runs of one typeface, and each run's face appends
 * its glyphs with lengths in em. A glyph id comes back later in a GlyphRequest, which must name
 * the same typeface, because ids count within one face. Rasterise then scales, slants and shifts
 * the outline and draws it, and flattens that same outline into edges when the glyph has to grow.
 */
#include "engine/text/fonts.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/text/glyph_growth.h"
#include "engine/text/text_language.h"

namespace engine {
namespace {

constexpr float SubPixels = 64;  // FreeType's outlines are in 64ths of a pixel.
// Sideways shift for each unit of height: a point 10 pixels above the baseline moves 2 pixels to
// the right.
constexpr float ItalicSlant = 0.2f;

// FaceFiles is indexed by the value of Typeface, so the two must keep the same order.
struct FaceFile {
    const char* name;
    int index;
};
// The third face of the collection has the mainland's character forms, and swaps in other regions' by language.
constexpr std::array<FaceFile, 2> FaceFiles{{{"Latin.ttf", 0}, {"Chinese.ttc", 2}}};

// Makes a C library's release function part of the deleter's type, so a handle is released on
// every way out, also when the constructor of Face throws.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// The range also takes in kana, hangul and full-width forms, so full-width punctuation marks a
// text as Chinese as well.
bool IsChinese(char32_t codePoint) {
    return codePoint >= 0x2E80 && codePoint < 0xFFF0;
}

// Marks that both faces have, and that are full-width in a Chinese sentence.
bool IsSharedPunctuation(char32_t codePoint) {
    return std::u32string_view(U"—…“”").find(codePoint) != std::u32string_view::npos;
}

// Collects an outline as straight edges, in pixels.
class Flattener {
public:
    // FreeType walks the contours and calls one step for each segment, with the Flattener passed
    // through as `self`. It closes each contour back to its start by itself, so no closing edge is
    // added here.
    static std::vector<Edge> Flatten(FT_Outline& outline) {
        const FT_Outline_Funcs steps{
            .move_to = [](const FT_Vector* to, void* self) { return Of(self).MoveTo(Point(to)); },
            .line_to = [](const FT_Vector* to, void* self) { return Of(self).LineTo(Point(to)); },
            .conic_to =
                [](const FT_Vector* control, const FT_Vector* to, void* self) {
                    // A quadratic curve equals a cubic whose control points lie two thirds of the
                    // way from each end to the single control point: with ends 0 and 6 and control
                    // 3, they are 2 and 4.
                    const Vec2 pull = Point(control) * 2.0f;
                    return Of(self).CurveTo((Of(self).pen + pull) / 3.0f, (Point(to) + pull) / 3.0f, Point(to));
                },
            .cubic_to = [](const FT_Vector* a, const FT_Vector* b, const FT_Vector* to,
                           void* self) { return Of(self).CurveTo(Point(a), Point(b), Point(to)); },
        };
        Flattener flattener;
        FT_Outline_Decompose(&outline, &steps, &flattener);
        return std::move(flattener.edges);
    }

private:
    static Flattener& Of(void* self) { return *static_cast<Flattener*>(self); }
    static Vec2 Point(const FT_Vector* point) { return Vec2(point->x, point->y) / SubPixels; }

    // The steps return FreeType's success code, as any other value would stop the walk.
    int MoveTo(Vec2 to) {
        pen = to;
        return FT_Err_Ok;
    }

    int LineTo(Vec2 to) {
        edges.push_back({pen, to});
        return MoveTo(to);
    }

    int CurveTo(Vec2 a, Vec2 b, Vec2 to) {
        // LineTo moves the pen with each piece, so the start is kept apart.
        const Vec2 from = pen;
        // Second differences of the control points: zero for evenly spaced points on a line,
        // larger the more the curve bends. The error falls with the square of the number of
        // pieces, hence the root below: a bend of 2 pixels gives 5 pieces, a bend of 0 gives one.
        const float bend = std::max(glm::length(from - 2.0f * a + b), glm::length(a - 2.0f * b + to));
        const int pieces = 1 + static_cast<int>(std::sqrt(8 * bend));  // Strays less than a tenth of a pixel.
        for (int piece = 1; piece <= pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            const float s = 1 - t;
            // At the last piece s is 0, so the curve ends exactly on `to` and the next segment
            // joins without a gap.
            LineTo(s * s * s * from + 3 * s * s * t * a + 3 * s * t * t * b + t * t * t * to);
        }
        return FT_Err_Ok;
    }

    Vec2 pen{};
    std::vector<Edge> edges;
};

}  // namespace

// One font opened in two libraries: FreeType looks up characters and supplies outlines, HarfBuzz
// shapes. Both must use the same file and index, or the ids from Shape would pick other glyphs in
// Rasterise.
class Fonts::Face {
public:
    Face(const std::filesystem::path& file, int index) {
        FT_Library newLibrary = nullptr;
        FT_Init_FreeType(&newLibrary);
        library.reset(newLibrary);
        FT_Face newFace = nullptr;
        if (FT_New_Face(newLibrary, file.c_str(), index, &newFace) != FT_Err_Ok) {
            throw std::runtime_error(fmt::format("Cannot open the font {}", file.string()));
        }
        face.reset(newFace);

        // HarfBuzz counts references: the font holds on to the face and the face to the blob, so
        // these two handles may go at the end of the constructor.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), index));
        // No scale is set, so positions come in font units, which Shape relies on when it divides
        // by the units per em.
        shaper.reset(hb_font_create(tables.get()));
    }

    // Index 0 is the font's glyph for missing characters.
    bool Has(char32_t codePoint) const { return FT_Get_Char_Index(face.get(), codePoint) != 0; }

    void Shape(std::u32string_view text, std::size_t start, std::size_t end, Typeface typeface,
               std::vector<ShapedGlyph>& out) {
        // A ligature would appear two letters at a time under the typewriter, and ignore letter spacing.
        constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};

        const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        // Adding code points one at a time does not set this, and shaping requires it.
        hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
        // Control characters such as line breaks are shaped as spaces. The cluster is the index in
        // the whole text, not in the run, so it can serve as the glyph's character index directly.
        for (std::size_t i = start; i < end; ++i) hb_buffer_add(buffer.get(), text[i] < U' ' ? U' ' : text[i], i);
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        const bool isLatin = typeface == Typeface::Latin;
        const char* language = isLatin ? "en" : TextLanguage::Get().tag.c_str();
        hb_buffer_set_language(buffer.get(), hb_language_from_string(language, -1));
        // A run of punctuation alone has no script to guess, yet it too has regional forms.
        if (!isLatin) hb_buffer_set_script(buffer.get(), HB_SCRIPT_HAN);
        // Fills in only what is still unset, so it has to follow the direction, language and
        // script above. For a Latin run it finds the script.
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(shaper.get(), buffer.get(), &NoLigatures, 1);

        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        const auto em = [&](hb_position_t units) { return static_cast<float>(units) / face->units_per_EM; };
        for (unsigned i = 0; i < count; ++i) {
            out.push_back({typeface, glyphs[i].codepoint, static_cast<int>(glyphs[i].cluster), em(places[i].x_advance),
                           em(places[i].x_offset), em(places[i].y_offset)});
        }
    }

    GlyphBitmap Rasterise(const GlyphRequest& request) {
        // Without scaling the outline stays in font units and unhinted, so a single matrix can
        // apply both size and slant. A glyph that fails to load, or has no outline, such as a
        // space, gives an empty bitmap.
        if (FT_Load_Glyph(face.get(), request.id, FT_LOAD_NO_SCALE) != FT_Err_Ok) return {};
        // Belongs to the face's glyph slot and is changed in place below; the next load replaces
        // it.
        FT_Outline& outline = face->glyph->outline;
        if (outline.n_points == 0) return {};

        // FreeType's matrices hold 16.16 fixed point numbers. At size 20 with 1000 units per em,
        // one unit is 1.28 sixty-fourths of a pixel, stored as 83886.
        const float scale = request.size * SubPixels / face->units_per_EM * 0x10000;
        const FT_Matrix matrix{std::lround(scale), request.italic ? std::lround(scale * ItalicSlant) : 0, 0,
                               std::lround(scale)};
        FT_Outline_Transform(&outline, &matrix);
        FT_Outline_Translate(&outline, std::lround(request.shift * SubPixels), 0);

        FT_BBox box;
        // This box encloses the control points too, so it may be larger than the ink but not
        // smaller.
        FT_Outline_Get_CBox(&outline, &box);
        // Edges are rounded outwards after making room for the growth: an xMin of 70 with a growth
        // of 1.5 gives floor(1.09 - 1.5) = -1.
        const auto below = [&](FT_Pos edge) { return static_cast<int>(std::floor(edge / SubPixels - request.grow)); };
        const auto above = [&](FT_Pos edge) { return static_cast<int>(std::ceil(edge / SubPixels + request.grow)); };
        GlyphBitmap bitmap{.left = below(box.xMin), .top = above(box.yMax)};
        bitmap.width = above(box.xMax) - bitmap.left;
        bitmap.height = bitmap.top - below(box.yMin);
        bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);

        // Puts the bitmap's bottom left corner at the origin, where both FreeType's drawing and
        // GrowGlyph's edges expect it. The flattening must therefore come after this.
        FT_Outline_Translate(&outline, std::lround(-bitmap.left * SubPixels),
                             std::lround(-below(box.yMin) * SubPixels));
        // With a positive pitch the first row in the buffer is the top one.
        const FT_Bitmap target{.rows = static_cast<unsigned>(bitmap.height),
                               .width = static_cast<unsigned>(bitmap.width),
                               .pitch = bitmap.width,
                               .buffer = bitmap.coverage.data(),
                               .num_grays = 256,
                               .pixel_mode = FT_PIXEL_MODE_GRAY};
        FT_Outline_Get_Bitmap(library.get(), &outline, &target);
        if (request.grow > 0) GrowGlyph(bitmap, Flattener::Flatten(outline), request.grow);
        return bitmap;
    }

private:
    // Members are destroyed in reverse order, so the face is closed before the library that it
    // belongs to. Keep this order.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> face;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

Fonts::Fonts(std::filesystem::path folder) : folder(std::move(folder)) {}

Fonts::~Fonts() = default;

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view text) {
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(text.size());
    // Two Latin letters and three Chinese characters give the runs 0 to 2 and 2 to 5. The
    // character at `start` always matches its own typeface, so each pass moves on.
    for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
        const Typeface typeface = TypefaceAt(text, start);
        while (end < text.size() && TypefaceAt(text, end) == typeface) ++end;
        Open(typeface).Shape(text, start, end, typeface, glyphs);
    }
    return glyphs;
}

GlyphBitmap Fonts::Rasterise(const GlyphRequest& request) {
    return Open(request.typeface).Rasterise(request);
}

Fonts::Face& Fonts::Open(Typeface typeface) {
    const auto index = static_cast<std::size_t>(typeface);
    // When the constructor throws, the slot stays empty, and the next call tries the file again.
    if (!faces[index]) faces[index] = std::make_unique<Face>(folder / FaceFiles[index].name, FaceFiles[index].index);
    return *faces[index];
}

Typeface Fonts::TypefaceAt(std::u32string_view text, std::size_t index) {
    const char32_t codePoint = text[index];
    if (codePoint < 0x7F) return Typeface::Latin;
    // The whole text is searched, not just the neighbours, so a shared mark takes the same face
    // throughout. A character that neither face has also ends up with the Chinese one.
    if (IsSharedPunctuation(codePoint) && std::ranges::any_of(text, IsChinese)) return Typeface::Chinese;
    return Open(Typeface::Latin).Has(codePoint) ? Typeface::Latin : Typeface::Chinese;
}

}  // namespace engine
