// A player for whom every daily activity is open and every lesson over, and the means to count what they are paid.
#pragma once

#include <map>

#include "activities/sign_in/activity_service.h"
#include "activities/sign_in/sign_service.h"
#include "activities/tasks/task_service.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "framework/common/time_util.h"
#include "framework/common/utils.h"
#include "framework/ui/stack/ui_mod.h"
#include "home/cats/cat_service.h"
#include "support/game_fixture.h"

namespace support {

// Amounts by the kind's number. A kind of which there is none is left out.
using Goods = std::map<int, int>;

inline Goods GoodsOf(std::span<const economy::Item> items) {
    Goods goods;
    for (const economy::Item& item : items) goods[static_cast<int>(item.Type)] += item.Amount;
    return goods;
}
inline Goods GoodsOf(const economy::Item& item) {
    return GoodsOf(std::span(&item, 1));
}
inline economy::Item TableItem(std::string_view table, int row) {
    return economy::Item(framework::Utils::GetLocalJson(table)[row]);
}

class ActivitiesFixture : public GameFixture {
protected:
    using Services = client::Services;

    static constexpr std::int64_t Hour = framework::TimeUtil::OneH, Day = framework::TimeUtil::OneDay;

    void BeforeFirstStart() override {
        for (const char* mark :
             {"IsFirstLuck", "IsFirstActivity", "IsFirstSpin", "CatCard", "RoomGuide", "IsFirstBedRoomUnlock"})
            framework::EncryptedPrefs::SetBool(mark, true);
        framework::EncryptedPrefs::SetBool("IsFirstOutCard", false);
    }

    // The calendars come up only at the next start.
    void SetUp() override {
        GameFixture::SetUp();
        Services::Common->Level = economy::MiscConfig::Unlock_Turn;
        Services::Common->CatTrain = true;
        Services::Task->TaskGuide = true;
        Services::Cat->UnlockCat(home::CatService::FirstCatId);
        Gained();
    }

    static std::int64_t Now() { return framework::TimeUtil::Timestamp(); }
    void SetClock(std::int64_t time) { MoveClock(time - Now()); }

    // Starts again with both calendars signed, so that neither pops up.
    void RestartSigned() {
        Services::Sign->SignIn();
        Services::Activity->SignIn();
        Restart();
    }

    // The change in the player's stock since the last call.
    Goods Gained() {
        Goods change;
        for (const auto& kind : EnumNames(economy::ItemType())) {
            const int id = static_cast<int>(kind.value), amount = Services::Common->GetItemAmount(kind.value);
            if (const int before = std::exchange(stock[id], amount); amount != before) change[id] = amount - before;
        }
        return change;
    }
    void GiveDiamonds(int amount) {
        Services::Common->ChangeItemAmount(economy::ItemType::Diamond, amount);
        Gained();
    }

    // Sees the reward pop-up through.
    Goods TakeReward() {
        Until("UI/GetItemDialog");
        Tap("GetItemDialog/Take");
        EXPECT_TRUE(session.WaitFor([] { return !IsOpen("UI/GetItemDialog"); }, 2));
        return Gained();
    }

    // By name, on the screen that is on top.
    static engine::Object* Widget(std::string_view path) {
        return framework::ModMenu::Ins()->CurrentGroup().Objects().back()->Find(path);
    }

private:
    Goods stock;
};

}  // namespace support
