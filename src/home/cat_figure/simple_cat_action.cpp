/*
 * Builds a cat figure for use inside a screen, dressed like the real cat but without its room
 * behaviour. Spawn creates and scales it, and Pose changes its sitting pose from time to time.
 */
#include "home/cat_figure/simple_cat_action.h"

#include "engine/animation/rig.h"
#include "engine/assets/template.h"
#include "engine/core/random.h"
#include "home/cat_figure/cat_decorate_record.h"
#include "home/room/order_record.h"

namespace home {

SimpleCatAction* SimpleCatAction::Spawn(int catId, Object* parent, int order) {
    Object* const figure = Instantiate(fmt::format("Cat/Cat_{}", catId), parent);
    Rig& rig = *figure->Get<Rig>();
    rig.hit = false;
    // Turns world units into pixels: a scale of 0.5 at 100 pixels per unit becomes 50.
    figure->SetLocalScale(figure->LocalScale() * rig.pixelsPerUnit);
    // Added before the outfits, so that AddDecorate finds it and refreshes the drawing order.
    figure->Add<OrderRecord>(order);
    auto* portrait = figure->Add<SimpleCatAction>();
    portrait->LoadDecorate(catId);
    return portrait;
}

void SimpleCatAction::LoadDecorate(int ofCat) {
    // Must be set first, because the record asks for CatId right away.
    catId = ofCat;
    GetObject()->Get<CatDecorateRecord>()->LoadDecorate(*this);
}

Routine SimpleCatAction::Pose() {
    co_await NextFrame();
    co_await NextFrame();
    while (true) {
        // Stored in the field too, so CurAction gives the pose now shown.
        state = RandomCatState(CatState::SitNormal, CatState::SitSad);
        GetObject()->Get<CatDecorateRecord>()->StateChange(state);
        GetObject()->Get<Rig>()->CrossFade(CatClipName(state), CatFadeSeconds);
        // Range leaves out its upper end, so a pose lasts 10 to 24 seconds.
        co_await Seconds(static_cast<float>(Random::Range(10, 25)));
    }
}

}  // namespace home
