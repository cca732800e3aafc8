/*
 * Bakes SVG sheets into pages of sprites and checks the result through the two things the bake
 * writes: the index, which says where each sprite lies, and the QOI pages themselves. Index parses
 * the first into entries and PixelOf uses an entry to look into the second. The tests cover
 * trimming, includes and repeats, packing, reuse of earlier drawings, and error messages.
 */
#define QOI_IMPLEMENTATION
#include <qoi.h>

#include "bake/bake_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// One line of the index. The place in the page is in pixels, while box and ink are in the units of
// the sheet, so a sprite drawn at scale 2 has a width twice that of its ink.
struct Entry {
    std::string page;
    int pageWidth = 0, pageHeight = 0, x = 0, y = 0, width = 0, height = 0;
    std::array<double, 4> box{}, ink{}, slice{};
};

class Pictures : public BakeFixture {
protected:
    // Fields are split at white space, so sprite and page names in these tests must not contain
    // any. The loop ends when no further name can be read, and a missing index gives an empty map.
    std::map<std::string, Entry> Index() const {
        std::map<std::string, Entry> index;
        std::istringstream lines(Read("out/pictures/index.tsv"));
        for (std::string name; lines >> name;) {
            Entry& e = index[name];
            lines >> e.page >> e.pageWidth >> e.pageHeight >> e.x >> e.y >> e.width >> e.height;
            for (auto* numbers : {&e.box, &e.ink, &e.slice}) {
                for (double& number : *numbers) lines >> number;
            }
        }
        return index;
    }

    // From the top left corner of the sprite's place in its page.
    std::array<int, 4> PixelOf(const Entry& entry, int x, int y) const {
        // The page is allocated by the library with malloc, hence free as the deleter. Four
        // channels are forced to match the step of 4 bytes below.
        qoi_desc page{};
        const std::unique_ptr<void, void (*)(void*)> pixels(
            qoi_read((folder / "out/pictures" / (entry.page + ".qoi")).c_str(), &page, 4), free);
        if (!pixels) throw std::runtime_error("No page " + entry.page);
        // The offset below takes its row length from the index, so the index has to agree with the
        // page itself.
        EXPECT_EQ(page.width, static_cast<unsigned>(entry.pageWidth));
        // Negative x and y are allowed where the page has room: (-3, -3) reads the border around a
        // sprite, three pixels to the left of its corner and above it.
        const auto* pixel =
            static_cast<unsigned char*>(pixels.get()) + 4 * ((entry.y + y) * entry.pageWidth + entry.x + x);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

TEST_F(Pictures, TrimsPremultipliesAndExtrudes) {
    Sheet("a.svg", R"(
        <rect data-sprite="Dot" data-box="-50 -40 100 80" data-scale="2" x="-10" y="4" width="20" height="6"
              fill="#FF0000" opacity=".2"/>
        <rect data-sprite="Panel" data-box="0 0 30 30" data-slice="1 2 3 4" width="10" height="10" fill="#0000FF"/>)");
    ASSERT_TRUE(Bake());

    const Entry dot = Index().at("Dot");
    EXPECT_THAT(dot.box, ElementsAre(-50, -40, 100, 80));
    // The rectangle spans 20 by 6 units from (-10, 4). One clear pixel on each side is half a unit
    // at scale 2, which gives 21 by 7 from (-10.5, 3.5), or 42 by 14 pixels.
    EXPECT_THAT(dot.ink, ElementsAre(-10.5, 3.5, 21, 7));
    EXPECT_EQ(std::pair(dot.width, dot.height), std::pair(42, 14));
    EXPECT_THAT(PixelOf(dot, 0, 0), ElementsAre(0, 0, 0, 0));
    // The first pixel within the clear edge: opacity .2 gives alpha 51, and red is multiplied by
    // it, from 255 down to 51.
    EXPECT_THAT(PixelOf(dot, 1, 1), ElementsAre(51, 0, 0, 51));

    const Entry panel = Index().at("Panel");
    // Only 10 by 10 of the box is painted, yet the ink is the whole box: the sliced sprite is not
    // trimmed.
    EXPECT_THAT(panel.ink, ElementsAre(0, 0, 30, 30));
    EXPECT_THAT(panel.slice, ElementsAre(1, 2, 3, 4));
    // The border repeats the corner pixel of the sprite outwards.
    EXPECT_THAT(PixelOf(panel, -3, -3), ElementsAre(0, 0, 255, 255));
}

TEST_F(Pictures, RepeatsSpritesWithTheStylesAndShapesOfNestedIncludes) {
    // The gradient "red" has no stops of its own and takes them from "base", so the test sees red
    // only if links between gradients are followed as well. The green rectangle has no sprite name
    // and must not turn up in the index.
    Sheet("paints.svg", R"svg(<style>.red { fill: url(#red) } .blue { fill: #0000FF }</style>
        <defs><linearGradient id="base"><stop stop-color="#FF0000"/></linearGradient>
        <linearGradient id="red" href="#base"/></defs>
        <rect width="99" height="99" fill="#00FF00"/>)svg");
    Sheet("kit/shapes.svg", R"(<defs><xi:include href="../paints.svg"/>
        <g><rect id="inner" width="99" height="99"/></g><use id="tile" href="#inner"/></defs>)");
    // Each include is relative to the sheet that holds it. The two lists multiply, and "n w" takes
    // its values in pairs: two colours times the pairs 1,4 and 2,8 make four sprites, red_1 being
    // 4 wide and blue_2 being 8. The fifth entry is "empty", which has nothing to draw but still
    // gets a place.
    Sheet("kit/tiles.svg", R"(<defs><xi:include href="shapes.svg"/></defs>
        <use data-sprite="{c}_{n}" data-each="c: red blue; n w: 1,4 2,8" data-box="0 0 {w} 4" href="#tile" class="{c}"/>
        <g data-sprite="empty" data-box="0 0 8 8"/>)");
    ASSERT_TRUE(Bake());

    const auto index = Index();
    EXPECT_EQ(index.size(), 5u);
    EXPECT_EQ(index.at("red_1").width, 4);
    EXPECT_EQ(index.at("blue_2").width, 8);
    EXPECT_THAT(PixelOf(index.at("red_2"), 1, 1), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(PixelOf(index.at("blue_1"), 1, 1), ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(PixelOf(index.at("empty"), 0, 0), ElementsAre(0, 0, 0, 0));
}

TEST_F(Pictures, SpillsOntoMorePagesWithoutOverlap) {
    // Two squares of 900 fit side by side within 2048 and three do not, so a page takes four at
    // most and six need a second page.
    Sheet("a.svg", R"(
        <rect data-sprite="{n}" data-each="n: 1 2 3 4 5 6" data-box="0 0 900 900" width="900" height="900"/>
        <rect data-sprite="Wide" data-box="0 0 2400 10" width="2400" height="10"/>)");
    ASSERT_TRUE(Bake());

    auto index = Index();
    // The wide sprite exceeds the limit of 2048 and gets a page of exactly its own size. It is
    // taken out of the map so that the loops below compare squares only.
    const Entry wide = index.extract("Wide").mapped();
    EXPECT_EQ(std::pair(wide.pageWidth, wide.pageHeight), std::pair(2400, 10));
    ASSERT_EQ(index.size(), 6u);
    for (const auto& [name, a] : index) {
        EXPECT_LE(std::max(a.pageWidth, a.pageHeight), 2048);
        for (const auto& [otherName, b] : index) {
            if (name == otherName || a.page != b.page) continue;
            // Squares of equal size are clear of each other when they are far enough apart along
            // one axis. 906 is the side of 900 plus a border of 3 pixels for each of the two.
            EXPECT_GE(std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)), 906) << name << " and " << otherName;
        }
    }
}

TEST_F(Pictures, RedrawsOnlyWhatAChangeReaches) {
    // Changes the colour of "b" alone, so the sprite "a" from the same library has no reason to be
    // drawn again.
    const auto library = [&](const std::string& color) {
        Sheet("library.svg",
              R"(<rect id="a" width="4" height="4"/><rect id="b" width="4" height="4" fill=")" + color + "\"/>");
    };
    library("#FF0000");
    Sheet("a.svg", R"(<xi:include href="library.svg"/>
        <use data-sprite="{id}" data-each="id: a b" data-box="0 0 4 4" href="#{id}"/>)");
    ASSERT_TRUE(Bake());
    ASSERT_TRUE(Bake());
    // A bake with nothing to do prints nothing.
    EXPECT_EQ(log, "");

    library("#0000FF");
    ASSERT_TRUE(Bake());
    EXPECT_THAT(log, HasSubstr("Drawing sprites 1/1"));
    EXPECT_THAT(PixelOf(Index().at("b"), 0, 0), ElementsAre(0, 0, 255, 255));

    library("#FF0000");
    ASSERT_TRUE(Bake());
    // The first colour is back, and its drawing is still in the cache: the page changes although
    // nothing is drawn.
    EXPECT_THAT(log, Not(HasSubstr("Drawing")));
    EXPECT_THAT(PixelOf(Index().at("b"), 0, 0), ElementsAre(255, 0, 0, 255));
}

TEST_F(Pictures, NamesTheLineOfAFaultAndBakesTheOtherSheets) {
    // Each case is a single line of XML with a piece of the message it must cause. For example, '0
    // 0 4' lacks the fourth number of a box, and in 'n m: 1,2 3' the second item has no value for
    // m.
    const std::pair<const char*, const char*> cases[] = {
        {"<g></h>", "mismatch"},
        {"<rect fill='var(--c)'/>", "var()"},
        {"<filter><feDropShadow/></filter>", "feDropShadow"},
        {"<xi:include href='none.svg'/>", "none.svg"},
        {"<g data-sprite='B' data-box='0 0 4'/>", "data-box"},
        {"<g data-sprite='B' data-box='0 0 4 0'/>", "pixels"},
        {"<g data-sprite='B{n}' data-box='0 0 4 4'/>", "B{n}"},
        {"<g data-sprite='B{n}' data-each='n m: 1,2 3' data-box='0 0 4 4'/>", "data-each"},
        {"<g data-sprite='Good' data-box='0 0 4 4'/>", "also at data/art/a.svg:1"},
    };
    Sheet("a.svg", "<g data-sprite='Good' data-box='0 0 4 4'/>");
    for (const auto& [xml, message] : cases) {
        SCOPED_TRACE(xml);
        Sheet("b.svg", std::string("\n\n") + xml + "\n");
        EXPECT_FALSE(Bake());
        EXPECT_THAT(log, testing::AllOf(HasSubstr("data/art/b.svg:3: error"), HasSubstr(message)));
        EXPECT_TRUE(Index().contains("Good"));
    }
}

}  // namespace
