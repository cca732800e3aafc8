/*
 * Keeps the state of a furniture slot and presents each of its variants as a decoration that can
 * be bought. The slot holds what the variants share: which one is in use, which one costs a video,
 * and whether the story has opened it. A variant knows only its index and whether it is owned, and
 * asks the slot for the rest. The room's view is reached through `control`, which is there only
 * while the room is shown.
 */
#include "home/decorations/fixed_decorate.h"

#include "client/analytics/stat_event.h"
#include "home/houses/house_service.h"
#include "home/room/decorate_control.h"

namespace home {
namespace {

void ReportCompletion() {
    const RoomInfo& room = Services::House->CurrentRoom();
    client::StatEvent::RoomCompletion.Trigger(
        {{fmt::format("Room{}", room.RoomId), NumberText(room.Progress(), InvariantCulture)}});
}

}  // namespace

FixedDecorateItem::FixedDecorateItem(FixedDecorate& ofSlot, int variant, int baseCost, bool isOwned)
    : BaseDecorate(baseCost), slot(ofSlot), index(variant) {
    owned = isOwned;
}

DecorateType FixedDecorateItem::DecorateType() const {
    return slot.DecorateType;
}

int FixedDecorateItem::DecorateId() const {
    return slot.DecorateId;
}

Sprite FixedDecorateItem::Icon() const {
    return Services::House->GetFixedDecorateIcon(slot.DecorateId, index);
}

bool FixedDecorateItem::InPlace() const {
    return slot.UsingIndex() == index;
}

bool FixedDecorateItem::ByAd() const {
    return slot.IsByAd(index);
}

bool FixedDecorateItem::CanClear() const {
    // Only a slot with a single variant can be emptied by the player; where there are several, one
    // is replaced by using another.
    return slot.Items.size() == 1;
}

void FixedDecorateItem::BuyDecorate(Action onBought) {
    // Wraps the callback, so the room's completion is reported only after a purchase has gone
    // through, when the variant already counts as owned.
    BaseDecorate::BuyDecorate([onBought] {
        onBought();
        ReportCompletion();
    });
}

void FixedDecorateItem::UseDecorate() {
    slot.ChangeUsing(index, false);
}

void FixedDecorateItem::ClearDecorate() {
    slot.ChangeUsing(FixedDecorate::NoVariant, false);
}

FixedDecorate::FixedDecorate(const JToken& row)
    : DecorateId(row["DecorateId"].AsInt()), DecorateType(row["DecorateType"].AsEnum<home::DecorateType>()) {
    const JObject saved = Utils::GetJson(SlotKey()).OptObject();
    usingIndex = saved["UsingIndex"].OptInt(NoVariant);
    byAdIndex = saved["ByAdIndex"].OptInt(NoVariant);
    unlocked = saved[UnlockedKey].OptBool();
    for (const int cost : Utils::Str2Arr(row["Cost"].AsString(), ParseInt)) {
        // A variant's index is its position in the Cost list, and its ownership is saved under
        // that number. Reordering the costs in the table would therefore hand saved ownership to
        // other variants.
        const auto index = static_cast<int>(Items.size());
        // Each item keeps a reference to this slot, so the slot must stay where it was built. The
        // deque never moves existing items as it grows.
        Items.emplace_back(*this, index, cost, saved[index].OptBool());
    }
}

void FixedDecorate::SaveInfo() const {
    JObject saved{{"UsingIndex", usingIndex}, {"ByAdIndex", byAdIndex}, {UnlockedKey, unlocked}};
    for (const FixedDecorateItem& item : Items) saved.Set(item.index, item.IsOwn());
    Utils::SaveJson(SlotKey(), saved);
}

std::string FixedDecorate::SlotKey() const {
    return fmt::format("FixedDecorate_{}", DecorateId);
}

void FixedDecorate::Unlock(int index, bool setUsing) {
    Items.at(index).owned = true;
    // Only the first unlock chooses the variant that costs a video; later ones leave it alone. If
    // variant 2 is given and the costs are 300, 200 and 100, the choice is between 0 and 1, and
    // index 1 is taken.
    if (!std::exchange(unlocked, true)) byAdIndex = CheapestBesides(index);
    if (setUsing) usingIndex = index;
    SaveInfo();
    ReportCompletion();
}

int FixedDecorate::CheapestBesides(int index) const {
    const FixedDecorateItem* cheapest = nullptr;
    for (const FixedDecorateItem& item : Items) {
        // The strict comparison keeps the earlier variant when prices are equal. A slot with one
        // variant yields NoVariant, so none is offered for a video.
        if (item.index != index && (!cheapest || item.Cost() < cheapest->Cost())) cheapest = &item;
    }
    return cheapest ? cheapest->index : NoVariant;
}

void FixedDecorate::ChangeUsing(int index, bool preview) {
    // A preview changes the view alone, so InPlace keeps answering for the variant really in use.
    // NoVariant empties the place.
    if (!preview) usingIndex = index;
    if (control) control->ChangeUsing(index, true, false);
}

}  // namespace home
