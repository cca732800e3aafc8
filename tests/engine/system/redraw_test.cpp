#include <thread>

#include "engine/system/window.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Frames are presented as the game presents them, drawn again only where they changed, and the frame that is kept
// must match the same scene drawn whole.
class Redrawing : public support::EngineFixture {
protected:
    Redrawing() { running->SetScreenSize(window.PixelSize()); }

    void Present() {
        RunFrames();
        window.Present(running->BuildDrawList());
    }

    // Until nothing is on its way up any more, so that a whole drawing uses the same pictures.
    void Settle() {
        std::size_t bytes = 0;
        for (int still = 0, i = 0; still < 20 && i < 2000; ++i) {
            Present();
            still = window.TextureBytes() == std::exchange(bytes, window.TextureBytes()) ? still + 1 : 0;
            std::this_thread::sleep_for(2ms);
        }
    }

    // A capture waits for every picture where the window may still show a draft, and leaves each at the copy that
    // stays; after it the window presents once more, and a second capture is the whole drawing to compare with.
    testing::AssertionResult ShowsAsDrawnWhole() {
        const DrawList& list = running->BuildDrawList();
        window.Capture(list);
        window.Present(list);
        const Bitmap shown = window.Shown(list), whole = window.Capture(list);
        if (shown.size != whole.size) return testing::AssertionFailure() << "the kept frame has another size";
        std::size_t differ = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) differ += shown.pixels[i] != whole.pixels[i];
        if (differ == 0) return testing::AssertionSuccess();
        return testing::AssertionFailure() << differ << " pixels differ from a whole drawing";
    }

    Window window{"Test", Window::Kind::Offscreen};
};

TEST_F(Redrawing, EveryKindOfChangeLeavesTheSamePixelsAsAWholeDrawing) {
    Object* root = Make(R"(
        <Object><CanvasScaler/>
          <Object margin="0"><Image solid="true" color="#6A8FB0"/></Object>
          <Object name="Gift" at="-200 300" size="160"><Image sprite="Kit/Gift"/></Object>
          <Object name="Turned" at="150 300" size="200" angle="20"><Image sprite="Kit/Gift"/></Object>
          <Object name="Window" at="0 -100" size="300 200"><Clip/>
            <Object name="Inside" at="80 0" size="260"><Image sprite="Kit/Gift"/></Object>
          </Object>
          <Object name="Caption" at="0 -400" size="600 120"><Text text="Level 1" size="70"/></Object>
          <Object name="Veil" at="0 100" size="500 100"><Image solid="true" color="#00000080"/></Object>
        </Object>)");
    Settle();
    ASSERT_TRUE(ShowsAsDrawnWhole());

    const auto image = [&](const char* name) { return root->Find(name)->Get<Image>(); };
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"a move",
         [&] {
             root->Find("Gift")->SetLocalPosition({-260, 250});
         }},
        {"a turn", [&] { root->Find("Turned")->SetLocalAngle(-35); }},
        {"a size", [&] { root->Find("Gift")->SetLocalScale(0.6f); }},
        {"a colour",
         [&] {
             image("Turned")->color = Color{1, 0.4f, 0.4f, 0.7f};
         }},
        {"a picture", [&] { image("Gift")->sprite = ValueParser<Sprite>::Parse("Kit/Light"); }},
        {"a clip",
         [&] {
             root->Find("Window")->SetSize({180, 260});
         }},
        {"what a clip shows",
         [&] {
             root->Find("Window/Inside")->SetLocalPosition({-90, 40});
         }},
        {"new letters", [&] { root->Find("Caption")->Get<Text>()->SetText("Quiz 42"); }},
        {"the order", [&] { root->Find("Veil")->SetSiblingIndex(1); }},
        {"a going", [&] { root->Find("Turned")->SetActive(false); }},
        {"a coming", [&] { root->Find("Turned")->SetActive(true); }},
        {"a going at once", [&] { root->Find("Window")->DestroyNow(); }},
        {"nothing", [] {}},
    };
    for (const auto& step : steps) {
        step.change();
        Present();
        EXPECT_TRUE(ShowsAsDrawnWhole()) << "after " << step.what;
    }
}

// The first frames show a large page's draft; the page that follows changes no shape, only the pixels of its texture.
TEST_F(Redrawing, APictureThatArrivesLaterTakesItsDraftsPlaceInTheKeptFrame) {
    Make(R"(<Object><CanvasScaler/><Object scale="0.5"><Image sprite="Room/102/Shell"/></Object>
            <Object at="0 700" size="200"><Image sprite="Kit/Gift"/></Object></Object>)");
    Present();
    Settle();
    EXPECT_TRUE(ShowsAsDrawnWhole());
}

// The frame kept at the old size goes, and the next small change keeps one at the new size.
TEST_F(Redrawing, AResizedWindowIsDrawnWhole) {
    Object* root = Make(R"(<Object><CanvasScaler/><Object name="Gift" size="300"><Image sprite="Kit/Gift"/></Object>
                           </Object>)");
    Settle();
    root->Find("Gift")->SetLocalPosition({40, 0});
    Present();
    running->SetScreenSize({500, 900});
    Present();
    EXPECT_EQ(window.Shown(running->BuildDrawList()).size, IVec2(500, 900));
    EXPECT_TRUE(ShowsAsDrawnWhole());
    root->Find("Gift")->SetLocalPosition({-40, 0});
    Present();
    EXPECT_TRUE(ShowsAsDrawnWhole());
}

}  // namespace
}  // namespace engine
