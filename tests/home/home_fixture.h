// The running game, with short cuts to the state of the home that a test needs.
#pragma once

#include "economy/inventory/common_service.h"
#include "home/cat_figure/cat_action.h"
#include "home/cats/cat_service.h"
#include "home/houses/house_service.h"
#include "home/room/free_decorate_control.h"
#include "home/room/room_manager.h"
#include "support/game_fixture.h"

namespace home {

using economy::ItemType;

// Services are looked up on each call, so the short cuts still work after a test has launched the
// game again.
class HomeFixture : public support::GameFixture {
protected:
    // Cats, rooms and decorations are plain ints with overlapping ranges: 102 is both Biscuit and
    // the living room. The compiler will not notice a mix-up.
    static constexpr int Biscuit = 102, Sprinkles = 103, Pepper = 104, Custard = 108;
    static constexpr int LivingRoom = 102, Bedroom = 101, Kitchen = 103, Garden = 104;
    static constexpr int Rug = 301, Sofa = 306;
    static constexpr int Yarn = 101, Cushion = 201;

    static CatService& Cats() { return *Services::Cat; }
    static HouseService& House() { return *Services::House; }
    static RoomInfo& Room(int id) { return House().GetRoomInfo(id); }
    // Needs a room on screen. While another house loads there may be none, and
    // RoomManager::ShownRoom tells.
    static RoomControl& Shown() { return *RoomManager::Ins()->CurrentRoom; }
    template <class T>
    static std::vector<T*> InRoom() {
        return Shown().GetObject()->GetAllInChildren<T>();
    }

    static int Held(ItemType kind) { return Services::Common->GetItemAmount(kind); }
    // The service takes a change, not a total: from 30 to 10 it is given -20.
    static void SetHeld(ItemType kind, int amount) { Services::Common->ChangeItemAmount(kind, amount - Held(kind)); }

    // The cat joins, and is left resting somewhere on the floor.
    CatAction& Adopt(int catId) {
        Cats().UnlockCat(catId);
        Frames(6);
        const std::vector<CatAction*> figures = InRoom<CatAction>();
        // The figure must have appeared in the shown room by now, as the result of the search is
        // used directly.
        CatAction& cat = **std::ranges::find(figures, catId, &CatAction::CatId);
        cat.ResetState(false);
        return cat;
    }

    FreeDecorateControl& Place(int decorateId, Vec2 world) {
        FreeDecorate& record = House().GetFreeDecorate(decorateId);
        record.UnlockByGift();
        // The position is set before use, so the decoration appears there. The newest control is
        // expected to be the last in the room.
        record.SetPosition(world);
        record.UseDecorate();
        Wait(0.6f);
        return *InRoom<FreeDecorateControl>().back();
    }

    // Makes the player own that many of the room's variants, one for each slot before any slot has two.
    static void Furnish(int roomId, int count) {
        constexpr int SlotCount = 6;
        RoomInfo& room = Room(roomId);
        for (const JToken& row : Utils::GetLocalJson("FixedDecorate")) {
            if (row["RoomId"].AsInt() != roomId) continue;
            FixedDecorate& slot = room.GetDecorate(row["DecorateId"].AsInt());
            // The last digit of a slot's id is its number from 1 to 6. With a count of 8, variant
            // 0 goes to all six slots, and variant 1 to slots 1 and 2, as 6 + 1 and 6 + 2 are
            // within 8. With 5, slot 6 gets nothing.
            for (int variant = 0;
                 variant * SlotCount + slot.DecorateId % 10 <= count && variant < std::ssize(slot.Items); ++variant) {
                slot.Unlock(variant, false);
                // Runs for each variant given, so the last one is left in use.
                slot.ChangeUsing(variant, false);
            }
        }
    }
};

}  // namespace home
