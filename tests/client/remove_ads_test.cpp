/*
 * Follows one purchased ad-free day from an unaffordable price to its expiry, checking the service
 * and the button together.
 */
#include "client/ads/ad_service.h"
#include "client/ads/remove_ads_dialog.h"
#include "engine/assets/template.h"
#include "framework/common/time_util.h"
#include "support/shopper_fixture.h"

namespace client {
namespace {

using namespace framework;
using economy::ItemType;

using RemoveAdsTest = support::ShopperFixture;

TEST_F(RemoveAdsTest, DiamondsBuyADayWhichTheButtonCountsDown) {
    const Object* button = Instantiate("Widgets/RemoveAdsBtn");
    // One diamond short: the tap must change nothing. One more makes 500, and the final balance of
    // 0 shows that this is the exact price.
    Give(ItemType::Diamond, 499);
    RemoveAdsDialog::Show();
    Tap("Day");
    EXPECT_FALSE(Services::Ad->IsRemoveAdsEnable());

    Give(ItemType::Diamond, 1);
    Tap("Day");
    Wait(1.5f);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_TRUE(IsOpen("UI/VipDialog"));
    EXPECT_TRUE(button->Find("Laughing")->IsActive());

    RemoveAdsDialog::Show();
    EXPECT_FALSE(IsOpen("UI/RemoveAdsDialog"));

    // The clock jumps a day, and the wait lets the button notice.
    MoveClock(TimeUtil::OneDay);
    Wait(2);
    EXPECT_FALSE(Services::Ad->IsRemoveAdsEnable());
    EXPECT_TRUE(button->Find("Calm")->IsActive());
}

}  // namespace
}  // namespace client
