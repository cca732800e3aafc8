// The motion of a scroll view along one direction: dragging, coasting, elastic ends and glides.
#pragma once

#include <optional>

namespace engine {

// Lengths are in design pixels; the offset is 0 at the start of the content and `Range()` at its end.
class ScrollAxis {
public:
    float Offset() const { return offset; }
    float Range() const { return range; }
    bool IsMoving() const;
    // Fast enough that a press means "stop" rather than "choose what happens to be under the pointer".
    bool IsFlung() const;

    void SetLengths(float view, float content);
    void JumpTo(float target);
    void GlideTo(float target, float seconds);
    // Notches that come quickly add up to one longer glide.
    void Nudge(float distance);

    void Grab();
    void Drag(float distance);
    void Release();

    void Advance(float seconds);

private:
    struct Glide {
        float from = 0;
        float to = 0;
        float duration = 0;
        float elapsed = 0;
    };

    float Clamped(float value) const;
    void Coast(float seconds);

    float viewLength = 0;
    float range = 0;
    float offset = 0;
    float velocity = 0;
    std::optional<float> pull;  // While held: where the offset would be if the ends did not resist.
    float lastOffset = 0;
    std::optional<Glide> glide;
};

}  // namespace engine
