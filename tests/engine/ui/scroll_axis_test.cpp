/*
 * Steps a scroll axis by hand, one sixtieth of a second at a time, without objects or input
 * events. It checks when a drag turns into coasting and that the axis comes to rest within its
 * range.
 */
#include "engine/ui/scroll_axis.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float Frame = 1.0f / 60;

class ScrollAxisTest : public testing::Test {
protected:
    // A view of 500 over content of 5500 leaves offsets from 0 to 5000.
    ScrollAxisTest() { axis.SetLengths(500, 5500); }

    void Drag(float perFrame, int frames) {
        for (int i = 0; i < frames; ++i) {
            axis.Drag(perFrame);
            axis.Advance(Frame);
        }
    }

    void Settle() {
        // Gives up after ten simulated seconds, so an axis that does not come to rest fails the
        // test instead of hanging it.
        for (int i = 0; i < 600 && axis.IsMoving(); ++i) axis.Advance(Frame);
        EXPECT_FALSE(axis.IsMoving());
    }

    ScrollAxis axis;
};

TEST_F(ScrollAxisTest, CoastsAfterAFlingButNotAfterAPause) {
    axis.Grab();
    Drag(30, 10);
    // Twenty frames without movement use up the speed, so only the dragged 10 * 30 = 300 remain.
    Drag(0, 20);
    axis.Release();
    Settle();
    EXPECT_NEAR(axis.Offset(), 300, 1);

    axis.Grab();
    Drag(30, 10);
    axis.Release();
    Settle();
    // The drag itself ends near 600; anything beyond that is coasting.
    EXPECT_GT(axis.Offset(), 1200);
}

TEST_F(ScrollAxisTest, EndsResistAndSpringBack) {
    axis.Grab();
    Drag(-40, 10);
    const float stretched = axis.Offset();
    // The pointer went 400 past the end, but resistance lets the offset follow by less than half.
    EXPECT_LT(stretched, -50);
    EXPECT_GT(stretched, -200);

    axis.Release();
    axis.Grab();
    axis.Drag(0);
    EXPECT_NEAR(axis.Offset(), stretched, 0.01f) << "catching it again must not make it jump";
    axis.Release();
    Settle();
    EXPECT_EQ(axis.Offset(), 0);

    axis.Grab();
    Drag(400, 10);
    axis.Release();
    Settle();
    EXPECT_EQ(axis.Offset(), 5000);
}

TEST_F(ScrollAxisTest, StaysWithinContentThatShrinksDuringAGlide) {
    axis.GlideTo(4000, 0.5f);
    axis.SetLengths(500, 600);
    Settle();
    // The range is now 600 - 500 = 100, so the glide to 4000 has to end there.
    EXPECT_EQ(axis.Offset(), 100);
}

}  // namespace
}  // namespace engine
