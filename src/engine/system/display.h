// Where frames go: a window, or nothing at all for a run without drawing.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

class Display {
public:
    virtual ~Display() = default;

    // False when frames are only drawn to be captured.
    virtual bool ShowsFrames() const = 0;
    virtual void Present(const DrawList& list) = 0;
    virtual Bitmap Capture(const DrawList& list) = 0;
    // After a screen has been left for good: the pictures that this frame does not draw go at once.
    virtual void LetUnusedPicturesGo() {}
};

}  // namespace engine
