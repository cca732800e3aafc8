/*
 * Hangs a picture for each outfit the cat wears on the point that suits its pose. LoadDecorate
 * dresses the figure once and subscribes to outfit changes, which then add or remove single
 * pictures. The cat's component calls StateChange with every new pose, and that moves or hides the
 * pictures.
 */
#include "home/cat_figure/cat_decorate_record.h"

#include "client/events/event_manager.h"
#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "engine/render/sprite_renderer.h"
#include "home/cats/cat_service.h"
#include "home/room/order_record.h"

namespace home {

void CatDecoratePoint::Describe(Type<CatDecoratePoint>& description) {
    description.Field("type", &CatDecoratePoint::type);
    description.Field("state", &CatDecoratePoint::state);
    description.Field("point", &CatDecoratePoint::point);
}

void CatDecorateRecord::Describe(Type<CatDecorateRecord>& type) {
    type.Children("Point", &CatDecorateRecord::decoratePoint);
}

void CatDecorateRecord::LoadDecorate(const ICatAction& cat) {
    // Needed by the lines below: AddDecorate asks the cat for its current pose.
    catAction = &cat;
    client::EventManager::CatDecorateChange.Register(this, &CatDecorateRecord::CatDecorateChange);
    for (const CatDecorateInfo* outfit : Services::Cat->GetCatDecorate(cat.CatId())) AddDecorate(*outfit);
}

void CatDecorateRecord::CatDecorateChange(int catId, const CatDecorateInfo* outfit, bool worn) {
    // The event is raised for every cat, so those meant for others are passed over.
    if (catId != catAction->CatId()) return;
    if (worn) {
        AddDecorate(*outfit);
    } else {
        RemoveDecorate(*outfit);
    }
}

void CatDecorateRecord::AddDecorate(const CatDecorateInfo& outfit) {
    Object* const picture = Instantiate("CatDecorate", GetObject());
    picture->Get<SpriteRenderer>()->sprite = outfit.Icon();
    // One picture for each type: an outfit must be taken off before another of its type is put on,
    // as this only replaces the reference.
    shown[outfit.Type] = picture;
    // Puts the new picture on its point at once instead of waiting for the next pose.
    StateChange(catAction->CurAction());
    // May be absent: CatAction adds its OrderRecord only after the first dressing, while
    // SimpleCatAction adds it before.
    if (auto* order = GetObject()->Get<OrderRecord>()) order->RefreshSprite();
}

void CatDecorateRecord::RemoveDecorate(const CatDecorateInfo& outfit) {
    // An outfit that is not shown gives an empty entry and nothing happens. Otherwise it leaves
    // the map before it is destroyed, so StateChange cannot meet it again.
    if (const auto entry = shown.extract(outfit.Type)) entry.mapped()->Destroy();
}

void CatDecorateRecord::StateChange(CatState state) {
    for (const auto& [place, picture] : shown) {
        Object* const point = GetPoint(place, state);
        picture->SetActive(point != nullptr);
        // A hidden picture keeps its last parent until a pose has a point for it again.
        if (point && picture->Parent() != point) picture->SetParent(point);
    }
}

Object* CatDecorateRecord::GetPoint(CatDecorateType place, CatState state) const {
    for (const CatDecoratePoint& candidate : decoratePoint) {
        // The first match wins, so the order of the points matters if two cover the same type and
        // pose.
        if (candidate.type == place && std::ranges::count(candidate.state, state) > 0) return candidate.point;
    }
    return nullptr;
}

}  // namespace home
