// Keeps a guide step on the bubble over a cat of the room, wherever the cat wanders.
#pragma once

#include "engine/scene/component.h"

namespace home {
class CatAction;
}

namespace story {

class BlockClick;

// Makes the cat hungry, for the lesson on feeding.
class FollowCat : public engine::Component {
public:
    static void Describe(engine::Type<FollowCat>& type);

protected:
    virtual void OpenBubble(home::CatAction& ofCat);

private:
    void OnUpdate() override;

    engine::Ref<BlockClick> block;
    engine::Ref<home::CatAction> cat;
};

// Has the cat hold up the visitor's letter, for the lesson on postcards.
class FollowCat2 : public FollowCat {
public:
    static void Describe(engine::Type<FollowCat2>& type);

private:
    void OpenBubble(home::CatAction& ofCat) override;
};

}  // namespace story
