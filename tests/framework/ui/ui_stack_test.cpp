/*
 * Opens and closes groups of screens on the UI stacks and checks the notifications the screens
 * receive, their order, and what stays active. A probe component on four small templates writes
 * each notification to one shared list, which the tests read and empty between steps. Cover hides
 * what lies beneath, while Overlay only pauses it, and closing a group undoes exactly what its
 * opening did.
 */
#include <fmt/ranges.h>

#include "engine/ui/canvas.h"
#include "framework/common/timer.h"
#include "support/stage_fixture.h"

namespace framework {
namespace {

using testing::ElementsAre;

// Notes what it is told, as "<object>:<notification>".
class Probe : public SingleUiBehaviour<Probe> {
public:
    // Shared by all probes, so the order of notifications across different screens can be
    // compared. It outlives a test, which is why the fixture clears it.
    static inline std::vector<std::string> heard;

    static void Describe(Type<Probe>& type) { type.Handler("OnUIShowArgs", &Probe::OnUIShowArgs); }

    void OnUISpawned() override { Note("spawned"); }
    void OnUIDespawn() override { Note("despawn"); }
    void OnUIPause(bool cover) override { Note(cover ? "covered" : "paused"); }
    void OnUIResume(bool fromCover) override { Note(fromCover ? "uncovered" : "resumed"); }
    // The typed handler OnUIShowArgs runs after this one: a screen opened with 7 and "x" notes
    // "show" and then "x7".
    void OnUIShow(UIArgs args) override {
        SingleUiBehaviour::OnUIShow(args);
        Note("show");
    }
    void OnUIClose() override {
        SingleUiBehaviour::OnUIClose();
        Note("close");
        // Runs in the middle of closing, before the despawn notification, so a test can change the
        // stack while it is still at work.
        if (onClose) onClose();
    }

    Action onClose;

private:
    void OnUIShowArgs(int number, const std::string& word) {
        // A number of 0 leaves no note, so only arguments that a test passes on purpose appear in
        // the list.
        if (number != 0) Note(word + std::to_string(number));
    }
    void Note(const std::string& what) { heard.push_back(GetObject()->Name() + ":" + what); }
};

class UIStackTest : public support::StageFixture {
protected:
    UIStackTest() {
        Types::Register<Probe>("Probe");
        // One element expands to four templates named H, A, D and L, each holding just a probe.
        Assets::AddTemplates(
            "Probes", R"(<Templates><Object path="{n}" name="{n}" each="n: H A D L"><Probe/></Object></Templates>)");
        Probe::heard.clear();
    }

    // Takes the list and leaves it empty, so each check sees only what happened since the last
    // one. A bare call discards the notes of the setup.
    static std::string Heard() { return fmt::format("{}", fmt::join(std::exchange(Probe::heard, {}), " ")); }
    static Object* Top(const UIGroup& group) { return group.Objects().back(); }
    // Measured from the menu's own canvas, so the expected numbers do not depend on where the menu
    // itself is drawn.
    static int OrderOf(const Object* object) {
        return object->Get<Canvas>()->order - ModMenu::Ins()->GetObject()->Get<Canvas>()->order;
    }

    Ref<ModMenu> menu = ModMenu::Ins();
};

TEST_F(UIStackTest, NotifiesInOrderOnTheWayInAndOut) {
    const UIGroup home = menu->Cover({"H"});
    EXPECT_EQ(Heard(), "H:spawned H:show");

    const UIGroup dialog = menu->Overlay({"A", "D"}, 7, std::string("x"));
    // Both screens of the group are spawned before either is shown, and each receives the same
    // arguments.
    EXPECT_EQ(Heard(), "H:paused A:spawned D:spawned A:show A:x7 D:show D:x7");
    EXPECT_TRUE(Top(home)->IsActive());
    EXPECT_EQ(OrderOf(Top(dialog)), 100);

    const UIGroup level = menu->Cover({"L"});
    EXPECT_EQ(Heard(), "H:covered A:covered D:covered L:spawned L:show");
    EXPECT_FALSE(Top(home)->IsActive() || Top(dialog)->IsActive());
    EXPECT_EQ(OrderOf(Top(level)), 0);

    menu->BackTo(home);
    // Groups close from the top down, and within one group every screen hears of closing before
    // any is despawned. H was first paused and then covered, so it is uncovered first and resumed
    // last.
    EXPECT_EQ(Heard(), "L:close L:despawn A:close D:close A:despawn D:despawn H:uncovered H:resumed");
    EXPECT_TRUE(Top(home)->IsActive());
    // Closed screens leave the menu's children only once frames have run.
    RunFrames();
    EXPECT_EQ(menu->GetObject()->Children().size(), 1u);
}

TEST_F(UIStackTest, BackResumesWhatTheOpeningPaused) {
    const UIGroup home = menu->Cover({"H"});
    menu->Overlay({"A"});
    menu->Cover({"L"});
    Heard();
    menu->Back();
    // H is uncovered but not resumed, because the overlay A is open again and still keeps it
    // paused.
    EXPECT_EQ(Heard(), "L:close L:despawn H:uncovered A:uncovered");
    EXPECT_TRUE(Top(home)->IsActive());
    menu->Back();
    EXPECT_EQ(Heard(), "A:close A:despawn H:resumed");
    menu->BackTo(home);
    EXPECT_EQ(Heard(), "");
    menu->Back();
    // The first Back closes home; this one finds the stack empty and only leaves a message.
    menu->Back();
    EXPECT_EQ(notes.back(), "没有任何界面可以回退");
}

TEST_F(UIStackTest, AGroupInTheMiddleClosesAloneAndOnlyOnce) {
    const UIGroup home = menu->Cover({"H"});
    const UIGroup covered = menu->Cover({"A"});
    const UIGroup level = menu->Cover({"L"});
    Heard();
    covered.BackThis();
    covered.BackThis();
    // The second call finds the group closed and does nothing. H hears nothing either, since L
    // still covers it.
    EXPECT_EQ(Heard(), "A:close A:despawn");
    EXPECT_THAT(menu->Groups(), ElementsAre(home, level));

    // The target is no longer open, so nothing stops the way back and all groups are closed.
    menu->BackTo(covered);
    EXPECT_THAT(menu->Groups(), ElementsAre());
}

TEST_F(UIStackTest, AMissingTemplateChangesNothing) {
    const UIGroup home = menu->Cover({"H"});
    Heard();
    EXPECT_THROW(menu->Cover({"A", "Nowhere"}), ContentError);
    // A exists and comes first in the list, yet it was not spawned and H was not covered: the
    // missing name is noticed before anything changes.
    EXPECT_EQ(Heard(), "");
    EXPECT_TRUE(Top(home)->IsActive());
    EXPECT_EQ(menu->CurrentGroup(), home);
}

TEST_F(UIStackTest, AClosingPageMayOpenOrCloseOthers) {
    const UIGroup home = menu->Cover({"H"});
    UIGroup next;
    Top(menu->Cover({"A"}))->Get<Probe>()->onClose = [&] { next = menu->Cover({"L"}); };
    menu->Back();
    EXPECT_THAT(menu->Groups(), ElementsAre(home, next));
    // The page opened during the close covers home, so home must not be shown again.
    EXPECT_FALSE(Top(home)->IsActive());

    // Closing D calls Back once more from inside, which closes the next group as well and leaves
    // home alone.
    Top(menu->Cover({"D"}))->Get<Probe>()->onClose = [&] { menu->Back(); };
    menu->Back();
    EXPECT_THAT(menu->Groups(), ElementsAre(home));
    EXPECT_TRUE(Top(home)->IsActive());
}

TEST_F(UIStackTest, AScreenClosedWithoutDestroyingIsUsedAgain) {
    const Ref<Object> first = Top(menu->Overlay({"A"}));
    menu->Back(false);
    RunFrames();
    EXPECT_FALSE(first->IsActive());
    // Back(false) kept the screen as an inactive object, and opening the same name returns that
    // very object.
    EXPECT_EQ(Top(menu->Overlay({"A"})), first.Get());

    menu->Back(false);
    // A kept screen that has been destroyed meanwhile cannot be reused, so a new one is made and
    // an error is reported.
    first->DestroyNow();
    EXPECT_TRUE(Top(menu->Overlay({"A"}))->IsActive());
    ExpectError("生成物体:A");
}

TEST_F(UIStackTest, WhatAScreenSchedulesWaitsWhileItIsCoveredAndEndsWhenItCloses) {
    int calls = 0;
    Probe* page = Top(menu->Cover({"A"}))->Get<Probe>();
    menu->Cover({"D"});
    Timer::Schedule([&] { ++calls; }, 0.5f, page);
    RunFor(1);
    // The page was already covered by D when the call was scheduled, and the call still ran.
    EXPECT_EQ(calls, 1);

    Timer::Schedule([&] { ++calls; }, 0.5f, page);
    menu->Back(false);
    // Closes D and then the page without destroying them. The page object still exists, but the
    // call it owned no longer runs.
    menu->Back(false);
    RunFor(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(UIStackTest, InsIsTheLatestScreenUntilThatOneCloses) {
    const UIGroup earlier = menu->Overlay({"A"});
    const UIGroup later = menu->Overlay({"D"});
    // Closing the earlier screen must not clear Ins, which already points to the later one.
    earlier.BackThis();
    EXPECT_EQ(Probe::Ins()->GetObject(), Top(later));
    later.BackThis();
    EXPECT_FALSE(Probe::Ins());
}

TEST_F(UIStackTest, ALanguageMayReplaceAScreen) {
    Assets::AddTemplates("zh/H", R"(<Object name="Chinese"/>)");
    EXPECT_EQ(Top(menu->Cover({"H"}))->Name(), "H");
    // The template under the zh prefix takes the place of the plain one only once that language is
    // in use.
    Localization::Use(LanguageEnum::zh);
    EXPECT_EQ(Top(menu->Cover({"H"}))->Name(), "Chinese");
}

TEST_F(UIStackTest, TheBackKeyGoesToTheTopGroupAloneAndNotDuringAStory) {
    Assets::AddTemplates("Closable", R"(<Object use="Kit/Dialog"/>)");
    const UIGroup lower = menu->Overlay({"Closable"});
    menu->Overlay({"Closable"});
    Hit(Key::Escape);
    EXPECT_THAT(menu->Groups(), ElementsAre(lower));

    // The list type is spelled out because the three stacks are given as different types. In each
    // round the group in the way does not close on Escape itself, and the key must not pass
    // through to the dialog below, whichever stack holds that group.
    for (UIStack* stack : std::initializer_list<UIStack*>{ModPlot::Ins(), ModTip::Ins(), menu}) {
        const UIGroup inTheWay = stack->Overlay({"A"});
        Hit(Key::Escape);
        EXPECT_TRUE(lower.IsOpen() && inTheWay.IsOpen());
        inTheWay.BackThis();
    }
    Hit(Key::Escape);
    EXPECT_FALSE(lower.IsOpen());
}

}  // namespace
}  // namespace framework
