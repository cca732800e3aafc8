// The bubble over something that an open mission will tidy or furnish. It leads to the mission list.
#pragma once

#include "engine/scene/object.h"
#include "home/uses_game.h"

namespace home {

class DecorateTip;

// Something that a tip can stand over: a furniture slot or a shabby object.
class IDecorateControl : public Component {
public:
    static void Describe(Type<IDecorateControl>& type);

    Vec2 Position() const { return (decorateTip ? decorateTip.Get() : GetObject())->Position(); }
    void DestroyTip();

private:
    friend DecorateTip;

    // Where the tip points, if not at the object itself.
    Ref<Object> decorateTip;
    Ref<Object> shownTip;
};

class DecorateTip : public Component {
public:
    static void Describe(Type<DecorateTip>& type);

    // Takes the place of a tip that stands there already.
    void SetDecorate(IDecorateControl& target);
    void OnClick();

private:
    void OnCreate() override;

    Ref<Object> icon;
};

}  // namespace home
