#include <thread>

#include "engine/system/window.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// The offscreen window is half the design's size. The room's shell takes its width, with a texel for each design
// pixel.
class LargePictures : public support::EngineFixture {
protected:
    static constexpr std::size_t FullBytes = 1440 * 2340 * sizeof(Pixel), HalfBytes = FullBytes / 4,
                                 DraftBytes = FullBytes / 16;

    LargePictures() { running->SetScreenSize(window.PixelSize()); }

    static Object* MakeBackdrop(float scale) {
        return Make(fmt::format(
            R"(<Object><CanvasScaler/><Object scale="{}"><Image sprite="Room/102/Shell"/></Object></Object>)", scale));
    }
    // Until that much is loaded, or that many frames have passed.
    void Present(int frames, std::optional<std::size_t> until = {}) {
        RunFrames();
        for (int i = 0; i < frames && window.TextureBytes() != until; ++i) {
            window.Present(running->BuildDrawList());
            std::this_thread::sleep_for(5ms);
        }
    }

    Window window{"Test", Window::Kind::Offscreen};
};

TEST_F(LargePictures, TheDraftShowsAtOnceAndThePictureFollowsAtTheSizeItIsShown) {
    MakeBackdrop(1);
    Present(1);
    EXPECT_EQ(window.TextureBytes(), DraftBytes);
    Present(4000, HalfBytes);
    EXPECT_EQ(window.TextureBytes(), HalfBytes) << "a texel for each pixel, and no more";
}

TEST_F(LargePictures, ALargerViewGetsASharperCopyAndAnUnusedOneGoesSoon) {
    Object* backdrop = MakeBackdrop(1);
    Present(4000, HalfBytes);
    backdrop->Children().front()->SetLocalScale(3);
    Present(4000, FullBytes);
    EXPECT_EQ(window.TextureBytes(), FullBytes) << "drawn larger than the page, it is held whole";

    backdrop->SetActive(false);
    Present(1);
    std::this_thread::sleep_for(1100ms);
    Present(1);
    EXPECT_EQ(window.TextureBytes(), 0u);
}

TEST_F(LargePictures, AThumbnailKeepsItsDraftButACaptureNeverShowsOne) {
    MakeBackdrop(0.25f);
    Present(60);
    EXPECT_EQ(window.TextureBytes(), DraftBytes);
    MakeBackdrop(1);
    RunFrames();
    const Bitmap picture = window.Capture(running->BuildDrawList());
    EXPECT_EQ(window.TextureBytes(), HalfBytes + DraftBytes + 180 * 292 * sizeof(Pixel))
        << "with mipmaps for the thumbnail";
    // A texture whose mipmaps do not match it is drawn black.
    const Pixel middle = picture.At(picture.size.x / 2, picture.size.y / 2);
    EXPECT_GT(middle.r + middle.g + middle.b, 100);
}

// A glow that the bake stores at 40 % of its size, and the middle of a sliced button, which is stretched both ways,
// ask no more than the button's corners: half the page's width in a half-size window, where the old reading held the
// kit whole.
TEST_F(LargePictures, ArtThatIsStretchedOnPurposeAsksOnlyForTheDetailItHas) {
    Make(R"(<Object><CanvasScaler/><Object at="0 300" size="400 400"><Image sprite="Kit/Light"/></Object>
            <Object at="0 -500" size="900 600"><Image sprite="Kit/Button_green"/></Object></Object>)");
    RunFrames();
    window.Capture(running->BuildDrawList());
    EXPECT_EQ(window.TextureBytes(), std::size_t{1021} * 804 * sizeof(Pixel));
}

TEST_F(LargePictures, APictureThatAScreenLeftBehindGoesAtOnceWhenAsked) {
    Object* backdrop = MakeBackdrop(1);
    Present(4000, HalfBytes);
    backdrop->SetActive(false);
    window.LetUnusedPicturesGo();
    Present(1);
    EXPECT_EQ(window.TextureBytes(), 0u);
}

}  // namespace
}  // namespace engine
