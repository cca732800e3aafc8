/*
 * Computes the offset of a scrolled content over time, in one of three states. While `pull` is
 * set, Drag moves the offset and Advance only measures the speed; otherwise a glide runs its
 * course, or Coast lets the content slide and spring back. SetLengths must supply the lengths
 * first, as the clamping and the resistance depend on them.
 */
#include "engine/ui/scroll_axis.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float Friction = 2.4f;        // Per second, exponential.
constexpr float SpringRate = 16;        // Of the critically damped return from beyond an end.
constexpr float VelocityTracking = 25;  // How quickly the fling speed follows the pointer.
constexpr float Give = 0.55f;           // The share of a drag that an end yields to at first.
constexpr float RestSpeed = 12;
constexpr float RestDistance = 0.5f;
constexpr float FlungSpeed = 400;
constexpr float NudgeSeconds = 0.2f;

}  // namespace

bool ScrollAxis::IsMoving() const {
    // `pull` and `glide` count as soon as they are set, whatever their values.
    return pull || glide || velocity != 0 || offset != Clamped(offset);
}

bool ScrollAxis::IsFlung() const {
    return std::abs(velocity) > FlungSpeed;
}

void ScrollAxis::SetLengths(float view, float content) {
    // Asked before the range changes: content at rest snaps to a shorter range, while moving
    // content is left to spring back.
    const bool resting = !IsMoving();
    // At least 1, because Grab and Drag divide by it.
    viewLength = std::max(view, 1.0f);
    range = std::max(content - view, 0.0f);
    if (resting) offset = Clamped(offset);
}

void ScrollAxis::JumpTo(float target) {
    offset = lastOffset = Clamped(target);
    velocity = 0;
    glide.reset();
    if (pull) pull = offset;
}

void ScrollAxis::GlideTo(float target, float seconds) {
    if (pull) return;
    if (seconds <= 0) return JumpTo(target);
    velocity = 0;
    glide = Glide{offset, Clamped(target), seconds};
}

void ScrollAxis::Nudge(float distance) {
    // Adds to the target, not the offset: a second notch of 160 during a glide to 160 leads to
    // 320, if the range allows.
    GlideTo((glide ? glide->to : offset) + distance, NudgeSeconds);
}

void ScrollAxis::Grab() {
    // Undoes the resistance of Drag, so that content caught beyond an end stays under the pointer.
    const float stretch = std::clamp((offset - Clamped(offset)) / viewLength, -0.9f, 0.9f);
    pull = Clamped(offset) + viewLength * stretch / (Give * (1 - std::abs(stretch)));
    lastOffset = offset;
    velocity = 0;
    glide.reset();
}

void ScrollAxis::Drag(float distance) {
    if (!pull) return;
    *pull += distance;
    // The further the pull, the less the content follows, and it never gets a whole view length
    // beyond. With a view of 1000, a pull of 1000 past the end gives 550, then 550 / 1.55, about
    // 355.
    const float beyond = Give * (*pull - Clamped(*pull));
    offset = Clamped(*pull) + beyond / (1 + std::abs(beyond) / viewLength);
}

void ScrollAxis::Release() {
    pull.reset();
    // Content let go beyond an end returns by the spring alone, without the speed of the drag.
    if (offset != Clamped(offset)) velocity = 0;
}

void ScrollAxis::Advance(float seconds) {
    if (seconds <= 0) return;
    if (pull) {
        // The exponential weight makes the smoothing independent of the frame rate.
        velocity = std::lerp((offset - lastOffset) / seconds, velocity, std::exp(-VelocityTracking * seconds));
        lastOffset = offset;
    } else if (glide) {
        glide->elapsed += seconds;
        const float left = std::max(1 - glide->elapsed / glide->duration, 0.0f);
        // Fast at first, then slowing: halfway through the time, 0.5 cubed leaves an eighth of the
        // way, so a glide from 0 to 160 is at 140.
        offset = std::lerp(glide->to, glide->from, left * left * left);
        if (left == 0) glide.reset();
    } else {
        Coast(seconds);
    }
}

float ScrollAxis::Clamped(float value) const {
    return std::clamp(value, 0.0f, range);
}

void ScrollAxis::Coast(float seconds) {
    const float end = Clamped(offset);
    float stretch = offset - end;
    if (stretch == 0) {
        offset += velocity * seconds;
        velocity *= std::exp(-Friction * seconds);
    } else {
        // The exact solution of a critically damped spring, not a stepwise estimate, so a long
        // frame cannot make it swing out of control.
        const float decay = std::exp(-SpringRate * seconds);
        const float drive = (velocity + SpringRate * stretch) * seconds;
        velocity = (velocity - SpringRate * drive) * decay;
        stretch = (stretch + drive) * decay;
        offset = end + stretch;
    }
    // JumpTo clamps, so the content comes to rest exactly on the end.
    if (std::abs(velocity) < RestSpeed && std::abs(stretch) < RestDistance) JumpTo(offset);
}

}  // namespace engine
