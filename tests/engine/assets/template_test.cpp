/*
 * Builds objects from template text and checks the resulting tree, references, handlers and error
 * messages. Till stands for a game component: fields are filled from attributes, and its Pay
 * handler is called by buttons further down the tree. The fixture registers Till first and then
 * the shared Frame templates, which the tests use, nest, edit and clone. Make names its own
 * template Test, which is why that name appears in outlines and messages.
 */
#include "engine/assets/element.h"
#include "engine/assets/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

struct Till : Component {
    static void Describe(Type<Till>& type) {
        type.Field("icon", &Till::icon);
        type.Field("others", &Till::others);
        type.Field("price", &Till::price);
        type.Handler("Pay", &Till::Pay);
    }
    // The sum depends on this component's own price, so it shows which Till a button reached.
    void Pay(int count) { paid += price * count; }

    Ref<Image> icon;
    std::vector<Ref<Object>> others;
    int price = 1, paid = 0;
};

class Templates : public support::EngineFixture {
protected:
    Templates() {
        Types::Register<Till>("Till");
        Assets::AddTemplates("Parts", R"(<Templates>
            <Object path="Frame" size="100 50">
              <Param name="price" default=""/>
              <Param name="badge" default="false"/>
              <Till price="{price}" icon="#Icon"/>
              <Object name="Icon"><Image/></Object>
              <Object name="Body"><Slot/></Object>
              <Object if="{badge}" name="Badge"/>
            </Object>
            <Object path="Frame{n}" each="n: 2..3" use="Frame" price="{n}"/>
          </Templates>)");
    }

    static std::string Outline(const Object* object) {
        // Writes the tree as nested brackets: a with children b and c gives a(b)(c).
        std::string text = object->Name();
        for (const Object* child : object->Children()) text += "(" + Outline(child) + ")";
        return text;
    }
};

TEST_F(Templates, UseFillsParametersSlotsAndEdits) {
    const Object* root = Make(R"x(
        <Object use="Frame3" size="400 300">
          <Till others="#Inner/Icon #B1"/>
          <Edit name="Icon" at="5 6"/>
          <Object name="Inner" use="Frame" badge="true" margin="10 20"/>
          <Object name="B{n}" each="n: 1 2"><Button click="Pay({n})"/></Object>
        </Object>)x");
    // Children given by the user go into the slot in Body. Edit changes the existing Icon without
    // adding another, and only Inner asked for a badge.
    EXPECT_EQ(Outline(root), "Test(Icon)(Body(Inner(Icon)(Body)(Badge))(B1)(B2))");
    EXPECT_EQ(root->Find("Icon")->LocalPosition(), Vec2(5, 6));
    // A margin takes its amount off both sides, so 10 and 20 become -20 and -40.
    EXPECT_EQ(root->Find("Inner")->SizeDelta(), Vec2(-20, -40));

    const Till* till = root->Get<Till>();
    // Adding others to the Till keeps the icon set by the template. Each #Icon resolves within its
    // own use of Frame, even when one is nested in the other.
    EXPECT_EQ(till->icon->GetObject(), root->Find("Icon"));
    EXPECT_EQ(root->Find("Inner")->Get<Till>()->icon->GetObject(), till->others[0].Get());
    root->Find("B2")->Get<Button>()->onClick();
    // B2 pays 2 at the price of 3 from Frame3.
    EXPECT_EQ(till->paid, 6);
}

TEST_F(Templates, ACloneRemapsInnerReferencesAndKeepsOuterOnes) {
    Object* root = Make(R"x(
        <Object><Object name="Outside"/>
          <Object name="Row" use="Frame2" active="false"><Till others="#Outside"/><Object name="Buy"><Button click="Pay(1)"/></Object></Object>
        </Object>)x");
    const Till* model = root->Find("Row")->Get<Till>();
    // Cloning by component copies the whole object and returns the matching component of the copy.
    const Till* copy = Clone(model, root);
    EXPECT_FALSE(copy->GetObject()->IsActiveSelf());
    EXPECT_TRUE(copy->icon->GetObject()->IsInside(copy->GetObject()));
    EXPECT_EQ(copy->others[0].Get(), root->Find("Outside"));
    copy->GetObject()->Find("Buy")->Get<Button>()->onClick();
    // The copied button must call the copied Till: 1 * 2 is paid there and nothing in the model.
    EXPECT_EQ(std::pair(copy->paid, model->paid), std::pair(2, 0));
}

// Objects inside one another, on one line.
std::string Nested(int depth) {
    std::string xml;
    for (int i = 0; i < depth; ++i) xml += "<Object>";
    for (int i = 0; i < depth; ++i) xml += "</Object>";
    return xml;
}

TEST_F(Templates, AFaultIsNamedWithFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Tilt/>", "there is no component Tilt"},
        {R"(<Till prize="1"/>)", "Till has no field prize"},
        {R"(<Till price="1x"/>)", "is not a number"},
        {R"(<Till icon="#Nobody"/>)", "there is no object #Nobody"},
        {R"(<Till icon="#"/>)", "does not have the component"},
        {R"(<Button click="Pay"/>)", "has the handler Pay"},
        {R"(<Image sprite="No/Such"/>)", "there is no picture \"No/Such\""},
        {R"(<Object use="Frame" price="dear"/>)", "is not a number"},
        {R"(<Object use="Frame" colour="red"/>)", "has no parameter colour"},
        {R"(<Object use="Missing"/>)", "there is no template"},
        {R"(<Object use="Test"/>)", "uses itself"},
        {R"(<Object at="1 2 3"/>)", "one or two numbers"},
        {"<Object at=1/>", "attribute"},
        // One level too deep, inside the outer object.
        {Nested(MaxElementDepth), "nested deeper than 64 levels"},
        {Nested(50'000), "nested deeper than 64 levels"},
    };
    for (const auto& [line, problem] : cases) {
        const std::string xml = "<Object>\n" + line + "\n</Object>";
        EXPECT_THAT([&] { Make(xml); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(
                        testing::StartsWith("data/templates/Test.xml:2: "), testing::HasSubstr(problem))));
    }
    // The outer object counts as a level, so 63 more reach exactly the limit and are still
    // accepted.
    EXPECT_NO_THROW(Make("<Object>" + Nested(MaxElementDepth - 1) + "</Object>"));
}

TEST_F(Templates, AMissingPictureIsOneErrorAndDrawsNothing) {
    // Looking up a missing picture does not throw; it is reported, and drawing the result must not
    // report it again.
    Make(R"(<Object size="10"><Image/></Object>)")->Get<Image>()->sprite = Assets::GetSprite("No/Such");
    running->BuildDrawList();
    EXPECT_EQ(errors.size(), 1u);
    ExpectError("There is no picture \"No/Such\"");
}

TEST_F(Templates, AMarginReplacesTheSizeOfTheTemplateInUse) {
    Assets::AddTemplates("Sized", R"(<Object size="400 80"/>)");
    const Object* button = Make(R"(<Object size="200 100"><Object name="Label" use="Sized" margin="30 10"/></Object>)");
    // Width is 200 - 2 * 30 = 140 and height 100 - 2 * 10 = 80; the template's 400 is dropped.
    EXPECT_EQ(button->Find("Label")->Size(), Vec2(140, 80));
}

}  // namespace
}  // namespace engine
