// Keeps a guide step on the toy that it teaches the player to move, and ends the step once the toy has been moved.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "story/guide/guide_type.h"

namespace story {

class BlockClick;

class FollowToy : public engine::Component {
public:
    static void Describe(engine::Type<FollowToy>& type);

private:
    void OnUpdate() override;

    engine::Ref<BlockClick> block;
    GuideType guide = GuideType::None;
    int step = 0;
    // Where the toy stood when it was taken hold of.
    std::optional<engine::Vec2> pickedUpAt;
};

}  // namespace story
