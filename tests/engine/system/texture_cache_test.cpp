#include <thread>

#include "engine/system/window.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class LargePictures : public support::EngineFixture {
protected:
    static constexpr std::size_t FullBytes = 1440 * 2340 * sizeof(Pixel), DraftBytes = FullBytes / 16;

    static Object* MakeBackdrop(float scale) {
        return Make(fmt::format(
            R"(<Object><CanvasScaler/><Object scale="{}"><Image sprite="Room/102/Shell"/></Object></Object>)", scale));
    }
    // Until the picture is loaded in full, or that many frames have passed.
    void Present(int frames) {
        for (int i = 0; i < frames && window.TextureBytes() != FullBytes; ++i) {
            window.Present(running->BuildDrawList());
            std::this_thread::sleep_for(5ms);
        }
    }

    Window window{"Test", Window::Kind::Offscreen};
};

TEST_F(LargePictures, TheDraftShowsAtOnceAndThePictureFollowsOnAStillScreen) {
    MakeBackdrop(1);
    Present(1);
    EXPECT_EQ(window.TextureBytes(), DraftBytes);
    Present(4000);
    EXPECT_EQ(window.TextureBytes(), FullBytes);
}

TEST_F(LargePictures, AThumbnailKeepsItsDraftButACaptureNeverShowsOne) {
    MakeBackdrop(0.25f);
    Present(60);
    EXPECT_EQ(window.TextureBytes(), DraftBytes);
    window.Capture(running->BuildDrawList());
    EXPECT_EQ(window.TextureBytes(), FullBytes);
}

}  // namespace
}  // namespace engine
