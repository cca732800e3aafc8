// A cat that sits for its portrait on a screen, and changes its expression now and then.
#pragma once

#include "engine/scene/object.h"
#include "home/cat_figure/cat_state.h"
#include "home/uses_game.h"

namespace home {

class SimpleCatAction : public Component, public ICatAction {
public:
    // Makes that cat's figure at its full size under a widget, drawn `order` above the widgets around it. Stay well
    // below the step from one screen to the next, or the cat shows through whatever opens over it.
    static SimpleCatAction* Spawn(int catId, Object* parent, int order = 0);

    // Dresses it in what that cat wears.
    void LoadDecorate(int ofCat);

    CatState CurAction() const override { return state; }
    int CatId() const override { return catId; }

private:
    void OnEnable() override { Start(Pose()); }
    Routine Pose();

    CatState state = CatState::SitNormal;
    int catId = 0;
};

}  // namespace home
