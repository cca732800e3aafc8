/*
 * Checks the life of objects: the order of component hooks, when destruction takes effect, and
 * what survives events, scene loads and reparenting. Witness writes each hook with its object's
 * name into the fixture's log, and Take hands the log over and empties it, so each step is
 * compared alone. Refs serve as probes, since they turn false once their object is gone.
 */
#include "engine/assets/type.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

class Witness : public Component {
public:
    explicit Witness(Calls& log) : calls(log) {}

private:
    void Note(const char* hook) { calls.push_back(GetObject()->Name() + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Refers to the fixture's log, which is destroyed before the base fixture because it belongs
    // to the derived class. The witnesses have to be gone by then.
    Calls& calls;
};

class LifeCycle : public support::EngineFixture {
protected:
    Calls Take() { return std::exchange(calls, {}); }

    Calls calls;
};

TEST_F(LifeCycle, HooksComeInOrderAndFollowTheParent) {
    Object* parent = Object::Create("parent");
    Object::Create("a", parent)->Add<Witness>(calls);
    Object* hidden = Object::Create("b", parent);
    hidden->SetActive(false);
    hidden->Add<Witness>(calls);
    // b was hidden before its component was added, so it hears nothing, and later no disable or
    // destroy either.
    EXPECT_THAT(Take(), ElementsAre("a create", "a enable"));

    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a start", "a update"));

    parent->SetActive(false);
    RunFrames();
    parent->SetActive(true);
    RunFrames();
    // The start hook is not repeated when the object is shown again, and the frame run while it
    // was hidden adds no update.
    EXPECT_THAT(Take(), ElementsAre("a disable", "a enable", "a update"));

    parent->DestroyNow();
    EXPECT_THAT(Take(), ElementsAre("a disable", "a destroy"));
}

TEST_F(LifeCycle, DestroyOnlyMarksWhileDestroyNowEndsHandlesAtOnce) {
    const Ref<Object> marked = Object::Create("marked"), child = Object::Create("child", marked);
    const Ref<Object> late = Object::Create("late"), now = Object::Create("now");
    marked->Destroy();
    late->Destroy(0.5f);
    now->DestroyNow();
    // Destroy has only marked the parent, so the child still answers until a frame has run.
    EXPECT_TRUE(child);
    EXPECT_FALSE(now);
    EXPECT_THROW((void)now->Name(), std::logic_error);

    RunFrames();
    // The new object may take the place of a destroyed one; the old refs must still read as empty
    // and not lead to the newcomer.
    Object::Create("one that takes a freed slot");
    EXPECT_FALSE(marked || child || now);
    EXPECT_TRUE(late);
    RunFor(0.5f);
    EXPECT_FALSE(late);
}

TEST_F(LifeCycle, AHandlerMayDestroyItsOwnObjectAndGoOn) {
    const Ref<Object> root = Make(R"(<Object><CanvasScaler/><Object name="Ok" size="200"><Button/></Object></Object>)");
    Button* button = root->GetInChildren<Button>();
    std::string seen;
    button->onClick.Add(button, [&] {
        // The object ends while its own listener is running. The plain button pointer must still
        // give the name afterwards, and the second listener must not run because the button that
        // owns it is gone.
        root->DestroyNow();
        seen = button->GetObject()->Name();
    });
    button->onClick.Add(button, [&] { seen = "a listener outlived its owner"; });
    Tap({0, 0});
    EXPECT_EQ(seen, "Ok");
}

TEST_F(LifeCycle, AnEventFiresOverACopyAndSurvivesAFailingListener) {
    auto event = std::make_unique<Event<int>>();
    const Object* owner = Object::Create("owner");
    event->Add(Unowned(), [&](int) {
        // Firing goes over a copy of the listeners, so 7 still reaches the one removed here, the
        // one added is not called, and destroying the event does not cut the round short. The
        // exception goes to the log and the next listener runs.
        event->Remove(owner);
        event->Add(Unowned(), [&](int) { calls.emplace_back("added"); });
        event.reset();
        throw std::runtime_error("first failed");
    });
    event->Add(owner, [&](int n) { calls.push_back(std::to_string(n)); });
    (*event)(7);
    EXPECT_THAT(calls, ElementsAre("7"));
    ExpectError("first failed");
}

TEST_F(LifeCycle, LoadingASceneSparesOnlyWhatIsKept) {
    Assets::AddTemplates("Scenes/Next", "<Object/>");
    const Ref<Object> old = Object::Create("old"), kept = Object::Create("kept");
    Scene::Get().KeepAcrossLoads(kept);
    Scene::Get().Load("Next");
    RunFrames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    // The kept object is alive but not counted among the scene's roots. The check also guards the
    // index on the next line.
    ASSERT_EQ(Scene::Get().SceneRoots().size(), 1u);
    EXPECT_EQ(Scene::Get().SceneRoots()[0]->Name(), "Next");
}

TEST_F(LifeCycle, ReparentingCanKeepTheWorldPose) {
    const Object* root = Make(R"(
        <Object>
          <Object name="From" at="3 1" scale="-2 2" angle="30"><Object name="Moved" at="1 1" angle="10"/></Object>
          <Object name="To" at="-4 2" scale=".5" angle="-75" size="10 6" pivot="0 1"/>
        </Object>)");
    Object* moved = root->Find("Moved");
    // The point lies off the object's origin, so angle, scale and mirroring matter as well as
    // position. Both parents scale x and y by the same amount apart from the sign, so the pose can
    // be kept without any skew.
    const Vec2 before = moved->ToWorld({1, 2});
    moved->SetParent(root->Find("To"), true);
    EXPECT_LT(glm::distance(moved->ToWorld({1, 2}), before), 1e-4f);
}

}  // namespace
}  // namespace engine
