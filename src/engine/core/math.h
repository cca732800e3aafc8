// Plane geometry and colours. The y axis points up, and angles are degrees, counter-clockwise.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <numbers>
#include <optional>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using IVec2 = glm::ivec2;

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}

// NaN, such as 0 out of 0, gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

// Does not clamp: eases overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// Truncates like a cast, but is defined for every value: it saturates, and NaN gives 0.
template <class Int = int>
constexpr Int Truncate(double value) {
    using Limits = std::numeric_limits<Int>;
    // Only NaN differs from itself. It would fail both comparisons below and reach the cast, which
    // is undefined for it.
    if (value != value) return 0;
    // Needs >=, not >: the largest 64-bit integer rounds up to 2^63 as a double, and casting that
    // value back would overflow.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Int>(value);
}

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;
};

struct Rect {
    Vec2 min{}, max{};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    // An inverted rectangle counts as empty too, which is how Intersection reports that two do not
    // meet.
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // The max edges are excluded, so a point on the border between two adjoining rectangles
    // belongs to just one.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    // Spans of 0 to 1 and 2 to 3 give min 2 and max 1, which IsEmpty catches.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    // With y pointing up, the bottom inset moves min and the top inset moves max.
    Rect Grown(const Insets& by) const { return {min - Vec2(by.left, by.bottom), max + Vec2(by.right, by.top)}; }
    bool operator==(const Rect&) const = default;
};

// An affine map, given by where it sends the two axes and the origin.
struct Matrix {
    Vec2 x{1, 0}, y{0, 1}, origin{};

    static Matrix Of(Vec2 position, float angle, Vec2 scale) {
        if (angle == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float c = std::cos(Radians(angle)), s = std::sin(Radians(angle));
        // Scale applies before rotation: 90 degrees with scale (2, 1) sends x to about (0, 2) and
        // y to about (-1, 0).
        return {Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y, position};
    }

    // Leaves out the origin, so it suits directions and offsets; Point is for positions.
    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    // The right-hand matrix acts first, so a parent goes on the left of its child.
    Matrix operator*(const Matrix& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

    // A collapsed matrix has no inverse; it sends everything to 0.
    Matrix Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {{}, {}, {}};
        Matrix inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
        // Uses the axes just inverted to undo the shift. With scale 2 and origin (6, 0) this gives
        // (-3, 0), so (8, 0) maps to 4 - 3 = 1, and 1 * 2 + 6 is 8 again.
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        // The absolute values add up the reach of both turned sides without visiting the corners:
        // a 4 by 2 rectangle turned by 90 degrees gives (0, 4) + (2, 0), a size of 2 by 4.
        return Rect::Around(Point(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
    }
};

// Straight (not premultiplied) colour, each part from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
        // Bits above the lowest 24 are ignored. 0xFF8000 gives 1, 128 / 255 and 0.
        return {(hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
    }

    // #RRGGBB or #RRGGBBAA; none for anything else.
    static std::optional<Color> FromHex(std::string_view text) {
        const bool hasAlpha = text.size() == 9;
        if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
        const char* const end = text.data() + text.size();
        std::uint32_t hex = 0;
        // Parsing stops at the first character that is not a hex digit, so "#12G456" ends early
        // and is refused. Eight digits at most always fit in 32 bits.
        if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
        return hasAlpha ? Rgb(hex >> 8, static_cast<float>(hex & 255) / 255) : Rgb(hex);
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Parts are not clamped, as Lerp needs negative differences to move towards a darker colour.
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
