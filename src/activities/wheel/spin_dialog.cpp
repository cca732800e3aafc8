/*
 * Runs the prize wheel from the click to the prize. TurnWheel spends a spin and draws the winner
 * before anything moves; OnUpdate then only turns the circle to that sector, and GetReward hands
 * over the prize at the end. The spin count and the wait are read from the Today service and
 * written back by RecordSpin, whereas the rate has a stored key of its own and stays until a prize
 * uses it up. While isStarted is set, a new spin, a raise of the rate and closing are refused.
 */
#include "activities/wheel/spin_dialog.h"

#include <cmath>

#include "activities/today/today_service.h"
#include "activities/wheel/up_spin_rate.h"
#include "client/ads/ad_service.h"
#include "client/analytics/stat_event.h"
#include "client/core/services.h"
#include "economy/inventory/misc_config.h"
#include "economy/rewards/get_item_dialog.h"
#include "economy/rewards/item_icon.h"
#include "engine/assets/type.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/common/time_util.h"
#include "framework/common/utils.h"
#include "framework/storage/encrypted_prefs.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"
#include "framework/ui/tweens/ui_tweener.h"

namespace activities {

using namespace client;
using namespace economy;
using namespace framework;

namespace {

constexpr float TurnTime = 4;
constexpr int TurnNum = 5;
constexpr float FullTurn = 360;
// Six sectors fill the circle, so this must change along with WheelSectors.
constexpr float SectorAngle = 60;
constexpr float MaxRate = 3;
constexpr std::string_view RateKey = "SpinRate";

// Eases in and out, with no speed at either end: 0 gives 0, 0.5 gives 0.5 and 1 gives 1.
float SmootherStep(float a) {
    return Clamp01(a * a * a * (a * (6 * a - 15) + 10));
}

// Goes up by one as each peg between two sectors passes the pointer.
int PegsPassed(float angle) {
    return static_cast<int>(-angle / SectorAngle);
}

}  // namespace

void SpinDialog::Describe(Type<SpinDialog>& type) {
    type.Field("circle", &SpinDialog::circle);
    type.Field("pointTween", &SpinDialog::pointTween);
    type.Field("countObj", &SpinDialog::countObj);
    type.Field("firstCountObj", &SpinDialog::firstCountObj);
    type.Field("barBlock", &SpinDialog::barBlock);
    type.Field("spinCountText", &SpinDialog::spinCountText);
    type.Field("timeText", &SpinDialog::timeText);
    type.Field("rateText", &SpinDialog::rateText);
    type.Handler("OnAdClick", &SpinDialog::OnAdClick);
    type.Handler("OnCloseClick", &SpinDialog::OnCloseClick);
    type.Handler("OnUpRateClick", &SpinDialog::OnUpRateClick);
}

void SpinDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBG", "UI/TopPanel", "UI/SpinDialog"});
}

void SpinDialog::OnUIShow(UIArgs args) {
    SingleUiBehaviour::OnUIShow(args);
    for (const JToken& row : Utils::GetLocalJson("SpinData")) luckyItems.emplace_back(row);
    for (ItemIcon* icon : circle->GetAllInChildren<ItemIcon>()) {
        // The number of icons taken so far is the row of the next, so the icons' order in the
        // dialog decides which sector each row gets. More icons than rows would throw.
        icon->SetItem(luckyItems.at(items.size()));
        items.emplace_back(icon);
    }
    // On a new day both defaults are 0, which means no spin used and no wait, so the free spin is
    // open.
    spinCount = Services::Today->GetValue(TodayType::SpinCount, 0).AsInt();
    spinStamp = Services::Today->GetValue(TodayType::SpinStamp, 0).AsLong();
    SetSpinText();
    rate = EncryptedPrefs::GetFloat(RateKey, 1);
    SetRateText();
    StatEvent::LuckySpin.Trigger({{"OpenCount", 1}});
}

void SpinDialog::OnAdClick() {
    if (isStarted) return CommonTip::Show(LocalizedUtil::T("UI_LUCKYDRAWDIALOG_REFRESHITEM"));
    if (spinCount >= MiscConfig::SpinCount) return CommonTip::Show(LocalizedUtil::T("Spin_No_Count"));
    if (WaitLeft() > 0) return CommonTip::Show(LocalizedUtil::T("UI_SpinDialog_ONCLICK"));
    if (spinCount == 0) return TurnWheel();
    // The spin is counted inside TurnWheel, so a video that never calls back costs nothing.
    Services::Ad->ShowVideo(Bind(this, [this] { TurnWheel(); }));
}

void SpinDialog::OnCloseClick() {
    if (!isStarted) CloseOwnGroup();
}

void SpinDialog::OnUpRateClick() {
    // The prize would use the rate up while the dialog still offered to add to it.
    if (isStarted) return CommonTip::Show(LocalizedUtil::T("UI_LUCKYDRAWDIALOG_REFRESHITEM"));
    if (rate >= MaxRate) return CommonTip::Show(LocalizedUtil::T("UI_SPINDIALOG_ONUPRATECLICK"));
    UpSpinRate::Show(rate, Bind(this, [this] { SetRateText(); }),
                     Bind(this, [this](float raised) { SetRate(raised); }));
}

// ---- Spins left, and the wait between them

std::int64_t SpinDialog::WaitLeft() const {
    // The stamp is the moment the next spin opens, not the time of the last one. Zero or less
    // means there is no wait.
    return spinStamp - TimeUtil::Timestamp();
}

void SpinDialog::SetSpinText() {
    const bool isWaiting = WaitLeft() > 0;
    timeText->GetObject()->SetActive(isWaiting);
    countObj->SetActive(!isWaiting && spinCount > 0);
    firstCountObj->SetActive(!isWaiting && spinCount == 0);
    spinCountText->SetText(fmt::format("{}/{}", MiscConfig::SpinCount - spinCount, MiscConfig::SpinCount));
    // Ends an earlier countdown, so that repeated calls leave one running. CountDown calls this
    // method as its last step and has nothing left to lose by being stopped.
    StopAllRoutines();
    if (isWaiting) Start(CountDown());
}

Routine SpinDialog::CountDown() {
    while (WaitLeft() > 0) {
        // Worked out from the clock each time, so late ticks do not add up.
        timeText->SetText(TimeUtil::FormatTime(WaitLeft()));
        co_await Seconds(1);
    }
    SetSpinText();
}

// ---- The rate

void SpinDialog::SetRate(float newRate) {
    rate = newRate;
    EncryptedPrefs::SetFloat(RateKey, rate);
}

void SpinDialog::SetRateText() {
    rateText->SetText("x" + NumberText(rate));
    // Uses the same Prize as GetReward, so the icons show the amounts that are paid. It reads the
    // rate, so SetRate has to come first.
    for (int sector = 0; sector < std::ssize(items); ++sector) items[sector]->SetAmount(Prize(sector).Amount);
}

Item SpinDialog::Prize(int sector) const {
    const LuckyItem& base = luckyItems.at(sector);
    // The fraction is cut off: 5 at a rate of 1.5 gives 7.
    return {base.Type, static_cast<int>(rate * static_cast<float>(base.Amount))};
}

// ---- The turn

void SpinDialog::TurnWheel() {
    // The last spin of the day sets no new wait, since no spin follows it.
    if (++spinCount != MiscConfig::SpinCount) spinStamp = TimeUtil::Timestamp() + MiscConfig::SpinInterval;
    SetSpinText();

    const std::optional<int> winner = GetLuckyIndex();
    // Without a winner there is no turn and no prize, yet the spin is still recorded.
    if (!winner) return RecordSpin();
    luckyIndex = *winner;
    currentTurnTime = 0;
    // The half aims at the middle of the sector. Sector 2 gives 2.5 * 60 + 5 * 360 = 1950, and the
    // minus sign sets the direction of the turn.
    finalAngle = -((static_cast<float>(luckyIndex) + 0.5f) * SectorAngle + TurnNum * FullTurn);
    circle->SetLocalAngle(startAngle);
    SetTurning(true);
    StatEvent::LuckySpin.Trigger({{"TurnCount", 1}});
}

std::optional<int> SpinDialog::GetLuckyIndex() const {
    int totalWeight = 0;
    for (const LuckyItem& sector : luckyItems) totalWeight += sector.Weight;

    int draw = Random::Range(0, totalWeight);
    for (int sector = 0; sector < std::ssize(luckyItems); ++sector) {
        // With weights 1, 0 and 3, a draw of 0 falls below zero at sector 0, while 1 to 3 do so at
        // sector 2. A weight of 0 takes nothing off, so its sector cannot win.
        draw -= luckyItems[sector].Weight;
        if (draw < 0) return sector;
    }
    return std::nullopt;
}

void SpinDialog::OnUpdate() {
    if (isStarted) TurnStep();
}

void SpinDialog::TurnStep() {
    // Capped so that the last step lands exactly on the final angle, however long the frame was.
    currentTurnTime = std::min(currentTurnTime + Time::Delta(), TurnTime);
    const float angle = std::lerp(startAngle, finalAngle, SmootherStep(currentTurnTime / TurnTime));
    // Compared before the circle is moved, while it still has the last frame's angle. Several pegs
    // passed in one frame make a single tick.
    if (PegsPassed(angle) != PegsPassed(circle->LocalAngle())) AudioManager::Ins()->PlaySfx("Audio/Tick");
    circle->SetLocalAngle(angle);
    if (currentTurnTime < TurnTime) return;

    // Drops the whole turns but keeps the sign: -1950 becomes -150, the same position, from which
    // the next turn starts.
    startAngle = std::fmod(finalAngle, FullTurn);
    // Switched off before the reward; left on, the next update would take this step again and pay
    // twice.
    SetTurning(false);
    GetReward();
}

void SpinDialog::SetTurning(bool turning) {
    isStarted = turning;
    barBlock->SetActive(turning);
    pointTween->SetEnabled(turning);
    // The tween may stop in mid-swing, so the pointer is set upright.
    pointTween->GetObject()->SetLocalAngle(0);
}

// Only together with its prize, so that quitting in mid-turn does not cost the spin.
void SpinDialog::RecordSpin() const {
    Services::Today->SetValue(TodayType::SpinCount, spinCount);
    Services::Today->SetValue(TodayType::SpinStamp, spinStamp);
}

void SpinDialog::GetReward() {
    RecordSpin();
    // Taken before the rate goes back to 1, or the raise would be lost.
    const Item prize = Prize(luckyIndex);
    SetRate(1);
    SetRateText();
    GetItemDialog::Show({prize});
}

}  // namespace activities
