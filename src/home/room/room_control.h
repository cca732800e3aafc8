// The root of a room: fills it from its record, and plays the story's tidying and furnishing in it.
#pragma once

#include <map>

#include "engine/scene/object.h"
#include "home/cats/shit_info.h"

namespace home {

class CatAction;
class CatInfo;
class FreeDecorate;
class FreeDecorateControl;
class FreeDecorateOrder;
class PoorDecorateControl;
class RoomInfo;

class RoomControl : public Component {
public:
    void InitRoom(RoomInfo& roomInfo, bool preview, bool async);
    RoomInfo& Info() const { return *info; }

    // ---- The movable layer: decorations, cats and litter
    Object* OrderTrans() const;
    // Null when no cat is here.
    CatAction* ACat() const;
    void LoadCat(CatInfo& cat, bool async);
    void AddCatShit(const ShitInfo& heap);
    void AddFreeDecorate(FreeDecorate& decorate, bool async);
    void RemoveFreeDecorate(int id);
    // Null when there is none.
    FreeDecorateControl* RandomFreeDecorate() const;
    // Null unless that decoration stands in this room.
    FreeDecorateControl* FreeDecorateOf(int id) const;

    // ---- The story
    void CleaPoorDecorate(int poorId, const Action& onDone);
    // With FixedDecorate::NoVariant the player chooses. The room's progress is shown before `onDone` runs.
    void DecorateRoom(int decorateId, int variant, const Action& onDone);
    // Puts a tip over everything that an open mission is about.
    void CheckDecorateTip();

private:
    void FillMovableLayer();

    RoomInfo* info = nullptr;
    // Those that still stand, by id.
    std::map<int, Ref<PoorDecorateControl>> poorDecorates;
    std::map<int, Ref<FreeDecorateControl>> freeDecorates;
    Ref<FreeDecorateOrder> movableOrder;
};

}  // namespace home
