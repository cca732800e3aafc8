/*
 * Reads one outfit from its table row and its entry in the shared save slot, then puts it on cats
 * and takes it off, firing CatDecorateChange with true for on and false for off.
 */
#include "home/cats/cat_decorate_info.h"

#include "client/events/event_manager.h"
#include "framework/resources/atlas.h"
#include "home/cats/cat_service.h"

namespace home {

CatDecorateInfo::CatDecorateInfo(const JToken& row, const JObject& slot)
    : Id(row["Id"].AsInt()), Type(row["Type"].AsEnum<CatDecorateType>()) {
    const JObject saved = slot[Id].OptObject();
    unlocked = saved[UnlockedKey].OptBool();
    atCat = saved["AtCat"].OptInt(Nobody);
}

Sprite CatDecorateInfo::GetCatDecorateIcon(int id) {
    return Atlas("CatDecorate").GetSprite(std::to_string(id));
}

void CatDecorateInfo::SetAtCat(int catId) {
    // Putting an outfit on the cat that already wears it takes it off first, so listeners hear
    // false and then true.
    for (CatDecorateInfo* worn : Services::Cat->GetCatDecorate(catId)) {
        if (worn->Type == Type) worn->RemoveAtCat();
    }
    atCat = catId;
    client::EventManager::CatDecorateChange.Trigger(catId, this, true);
}

void CatDecorateInfo::RemoveAtCat() {
    // The event must go out before atCat is cleared, because it names the cat that loses the
    // outfit.
    client::EventManager::CatDecorateChange.Trigger(atCat, this, false);
    atCat = Nobody;
}

}  // namespace home
