// Gives all the pictures of one cat, decoration or heap their place in the drawing order.
#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "home/uses_game.h"

namespace engine {
class Rig;
class SpriteRenderer;
}  // namespace engine

namespace home {

class OrderRecord : public Component {
public:
    // An order of 0 or more is applied as soon as the component is created.
    explicit OrderRecord(int orderOnAwake = -1) : SetOrderOnAwake(orderOnAwake) {}

    // Counted from the canvas around it. What a rig wears is drawn one above the rig.
    void SetOrder(int newOrder);
    // Call when a picture was added below the object.
    void RefreshSprite();
    // Added to every order that it is given, this one included.
    void ExtraOrder(int val);

    const int SetOrderOnAwake;

private:
    void OnCreate() override;

    std::vector<Ref<SpriteRenderer>> sprites;
    Ref<Rig> rig;
    std::optional<int> order;
    int extraOrder = 0;
};

}  // namespace home
