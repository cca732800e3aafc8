/*
 * Opens alerts, confirmations, tips, spinners and the page fade on a test stage, then lets time
 * pass and sends taps and the Escape key. Results are read back from the number of groups open on
 * ModMenu, from the alpha of single-instance components and from label texts. Taps on a dialog
 * come after the slide-in has been given its time.
 */
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "framework/common/hooks.h"
#include "framework/ui/dialogs/black.h"
#include "framework/ui/dialogs/common_dialog.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/dialogs/sure_dialog.h"
#include "framework/ui/dialogs/waiting.h"
#include "support/stage_fixture.h"

namespace framework {
namespace {

class DialogsTest : public support::StageFixture {
protected:
    static constexpr float SlideIn = 0.4f;

    static size_t OpenCount() { return ModMenu::Ins()->Groups().size(); }
    // An inactive object counts as alpha 0, so a check for 0 accepts both a hidden object and a
    // fully transparent one.
    static float AlphaOf(const Component* component) {
        return component->GetObject()->IsActive() ? component->GetObject()->Get<AlphaGroup>()->alpha : 0;
    }
    std::string TextOf(std::string_view name) const { return stage->Find(name)->Get<Text>()->GetText(); }
};

TEST_F(DialogsTest, AnAlertHasOneButtonAndIsGoneBeforeItsActionRuns) {
    int banners = 0;
    Hooks::Get().showBanner = [&] { ++banners; };
    std::optional<size_t> openInAction;
    CommonDialog::Alert("Tea is ready", [&] {
        // Read from inside the action, 0 means the first alert has already left the stack, so the
        // alert opened next is not closed along with it.
        openInAction = OpenCount();
        CommonDialog::Alert("And cake");
    });
    RunFor(SlideIn);
    EXPECT_EQ(TextOf("Confirm/Label"), "OK");
    EXPECT_FALSE(stage->Find("Cancel")->IsActive() || stage->Find("Ribbon")->IsActive());

    TapOn("Confirm");
    EXPECT_EQ(openInAction, 0u);
    EXPECT_EQ(TextOf("Content"), "And cake");
    EXPECT_EQ(banners, 2);
}

TEST_F(DialogsTest, TheBackKeyCancelsButNeverConfirms) {
    std::string answer;
    CommonDialog::Confirm(
        "Buy it?", [&] { answer = "yes"; }, [&] { answer = "no"; });
    Hit(Key::Escape);
    EXPECT_EQ(answer, "no");

    CommonDialog::Alert("The game will close", [&] { answer = "closed"; });
    Hit(Key::Escape);
    EXPECT_EQ(answer, "no");
    // The group still open is the alert: Escape closed the confirmation through its cancel action,
    // but an alert shows no Cancel and stays.
    EXPECT_EQ(OpenCount(), 1u);
}

TEST_F(DialogsTest, TheSureDialogStaysOpenOnYes) {
    int calls = 0;
    SureDialog::Show([&] { ++calls; });
    RunFor(SlideIn);
    TapOn("Confirm");
    EXPECT_EQ(OpenCount(), 1u);
    TapOn("Cancel");
    EXPECT_EQ(OpenCount(), 0u);
    EXPECT_EQ(calls, 1);
}

TEST_F(DialogsTest, BlockersKeepThePointerFromWhatLiesBelow) {
    CommonDialog::Alert("Below");
    RunFor(SlideIn);
    for (const auto show : {WaitingDialog::Show, HideRaycastDialog::Show}) {
        const UIGroup blocker = show();
        TapOn("Confirm");
        // The tap came while the blocker was up. Had it reached the alert's button, the count
        // after closing the blocker would be 0, not 1.
        blocker.BackThis();
        RunFrames();
        EXPECT_EQ(OpenCount(), 1u);
    }
    CommonTip::Show("A tip blocks nothing");
    TapOn("Confirm");
    EXPECT_EQ(OpenCount(), 0u);
}

TEST_F(DialogsTest, ASecondTipStartsItsTimeAfresh) {
    CommonTip::Show("First");
    RunFor(1.5f);
    CommonTip::Show("Second");
    // Now 2.8 s after the first tip but only 1.3 s after the second. The second is gone at 2.1 s,
    // so without a fresh start the tip would already have vanished here.
    RunFor(1.3f);
    EXPECT_EQ(TextOf("Content"), "Second");
    EXPECT_EQ(AlphaOf(CommonTip::Ins()), 1);
    EXPECT_EQ(CommonTip::Ins()->GetObject()->Position(), Vec2(0));
    RunFor(0.8f);
    EXPECT_FALSE(CommonTip::Ins()->GetObject()->IsActive());
}

TEST_F(DialogsTest, APopUpsBackClosesThePopUpAndNotTheTipAboveIt) {
    const UIGroup popUp = HideRaycastDialog::Show();
    CommonTip::Show("Still here");
    ModTip::Ins()->Back();
    RunFor(0.5f);
    EXPECT_FALSE(popUp.IsOpen());
    EXPECT_EQ(AlphaOf(CommonTip::Ins()), 1);
}

TEST_F(DialogsTest, TheSpinnerWaitsAFullSecondEachTime) {
    // Two waits of 0.9 s make 1.8 s. If Hide did not reset the wait, the spinner would show early
    // in the second round.
    for (int round = 0; round < 2; ++round) {
        WaitTip::Show();
        RunFor(0.9f);
        EXPECT_EQ(AlphaOf(WaitTip::Ins()), 0);
        WaitTip::Hide();
    }
    WaitTip::Show();
    RunFor(1.2f);
    EXPECT_EQ(AlphaOf(WaitTip::Ins()), 1);
    WaitTip::Hide();
    WaitTip::Show();
    EXPECT_EQ(AlphaOf(WaitTip::Ins()), 0);
}

TEST_F(DialogsTest, APageFadesInAfterAPageButNotAfterADialog) {
    Assets::AddTemplates("Page", "<Object><UIFadeIn/></Object>");
    ModMenu::Ins()->Cover({"Page"});
    EXPECT_EQ(AlphaOf(Black::Ins()), 1);
    RunFor(0.6f);
    EXPECT_FALSE(Black::Ins()->GetObject()->IsActive());

    ModMenu::Ins()->Overlay({"UI/AlphaBG"}).BackThis();
    EXPECT_EQ(AlphaOf(Black::Ins()), 0);
    ModMenu::Ins()->Cover({"UI/AlphaBg"}).BackThis();
    EXPECT_EQ(AlphaOf(Black::Ins()), 1);
}

}  // namespace
}  // namespace framework
