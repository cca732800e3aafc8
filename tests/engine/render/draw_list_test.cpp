/*
 * Checks how DrawList gathers shapes into batches without changing what overlapping shapes look
 * like. Batch fills the list from plain shapes, and DrawnOrder reads back the sequence in which
 * they would be drawn. One test fixes the number of calls for hand-made scenes; the other fills
 * the list with random shapes and compares the order of each overlapping pair.
 */
#include "engine/render/draw_list.h"

#include <random>

namespace engine {
namespace {

constexpr IVec2 WindowSize{1080, 1920};
constexpr Rect Window{{}, Vec2(WindowSize)};

struct Shape {
    int texture = 0;
    Rect rect;
    Rect clip = Window;
};

class Batching : public testing::Test {
protected:
    // Each shape's number rides in its texture coordinates, so that the order it is drawn in can be read back.
    const DrawList& Batch(const std::vector<Shape>& shapes) {
        // The tests fill this one list over and over, so the shapes of the last round have to go
        // first. The reference returned below therefore shows the latest filling only.
        list.Reset(WindowSize);
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const Rect& r = shapes[i].rect;
            const Vec2 id(static_cast<float>(i), 0);
            const std::array<Vertex, 4> corners{
                {{r.min, {}, id}, {{r.max.x, r.min.y}, {}, id}, {r.max, {}, id}, {{r.min.x, r.max.y}, {}, id}}};
            list.Add(textures[shapes[i].texture], shapes[i].clip, corners, std::array{0, 1, 2, 2, 3, 0});
        }
        return list;
    }

    // Takes the first of every four vertices, which relies on a shape's corners staying together
    // in its batch. The numbers stay below 120, so a float holds them exactly.
    std::vector<std::size_t> DrawnOrder() const {
        std::vector<std::size_t> order;
        for (const DrawList::Batch& batch : list.Batches()) {
            for (std::size_t v = 0; v < batch.vertices.size(); v += 4)
                order.push_back(static_cast<std::size_t>(batch.vertices[v].uv.x));
        }
        return order;
    }

    std::array<Texture, 3> textures{Texture(Bitmap({1, 1})), Texture(Bitmap({1, 1})), Texture(Bitmap({1, 1}))};
    DrawList list;
};

Rect At(float x, float y, float w, float h) {
    return {{x, y}, {x + w, y + h}};
}

TEST_F(Batching, ShapesMoveIntoEarlierCallsOnlyPastWhatTheyDoNotTouch) {
    // A row of buttons (0), each with a caption (1) that lies on it; the first also wears a badge (0) over its caption.
    std::vector<Shape> buttons;
    for (int i = 0; i < 6; ++i) {
        const float x = 20 + 170.0f * static_cast<float>(i);
        buttons.push_back({0, At(x, 100, 150, 150)});
        buttons.push_back({1, At(x + 10, 210, 130, 30)});
        // The badge spans 120 to 160 and the caption 30 to 160, so they overlap. The badge shares
        // the buttons' texture but cannot join their call without sinking under the caption, and
        // so makes the third.
        if (i == 0) buttons.push_back({0, At(x + 100, 200, 40, 40)});
    }
    // The close neighbours leave 2 pixels free between them, so the third joins the first: two
    // calls. In the last case the third shape has the texture and clip of the first, but it lies
    // over the second and may not move past it.
    const struct {
        const char* what;
        std::vector<Shape> shapes;
        std::size_t calls;
    } cases[] = {
        {"buttons, captions and a badge", buttons, 3},
        {"a pile in which each covers the last",
         {{0, At(0, 0, 100, 100)}, {1, At(50, 50, 100, 100)}, {0, At(100, 100, 100, 100)}, {1, At(150, 150, 9, 9)}},
         4},
        // Neighbours that share a cell of the grid but no pixel.
        {"close neighbours", {{0, At(0, 0, 90, 90)}, {1, At(92, 0, 50, 50)}, {0, At(144, 0, 50, 50)}}, 2},
        {"one texture under two clips",
         {{0, At(0, 0, 100, 100), At(0, 0, 50, 50)},
          {0, At(0, 0, 100, 100)},
          {0, At(0, 0, 100, 100), At(0, 0, 50, 50)}},
         3},
    };
    for (const auto& [what, shapes, calls] : cases) EXPECT_EQ(Batch(shapes).Batches().size(), calls) << what;
}

TEST_F(Batching, WhateverOverlapsIsDrawnInTheOrderItCame) {
    // The fixed seed gives the same shapes on each run with the same standard library, so a
    // reported round can be found again.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> corner(0, 1000), side(4, 300);
    std::uniform_int_distribution<int> texture(0, 2);
    for (int round = 0; round < 200; ++round) {
        std::vector<Shape> shapes(std::uniform_int_distribution<std::size_t>(2, 120)(random));
        for (Shape& shape : shapes)
            shape = {texture(random), At(corner(random), corner(random), side(random), side(random))};

        Batch(shapes);
        std::vector<std::size_t> place(shapes.size());
        const std::vector<std::size_t> order = DrawnOrder();
        ASSERT_EQ(order.size(), shapes.size());
        // Turns the order around, from position to shape into shape to position: order {2, 0, 1}
        // gives place {1, 2, 0}. The size check above stops the test first if a shape was dropped
        // or drawn twice.
        for (std::size_t at = 0; at < order.size(); ++at) place[order[at]] = at;
        for (std::size_t a = 0; a < shapes.size(); ++a) {
            for (std::size_t b = a + 1; b < shapes.size(); ++b) {
                // Corners go up to 1000 and sides up to 300, so shapes may run past the window's
                // width of 1080. An overlap out there is not visible and is not held to any order.
                const Rect both = shapes[a].rect.Intersection(shapes[b].rect).Intersection(Window);
                if (!both.IsEmpty() && place[a] > place[b])
                    FAIL() << "round " << round << ": shape " << b << " went under shape " << a;
            }
        }
    }
}

}  // namespace
}  // namespace engine
