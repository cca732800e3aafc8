/*
 * Draws one rung of the pass and lets the player claim its two rewards. PassportItem hands its row
 * to both icons, which ask the passport service what is reached and claimed and keep no claim
 * state themselves. A click goes through OnIconClick to one of the claim functions and on to
 * AddAward, which grants the goods and marks the claim. That mark raises OnPassportStateChanged,
 * and every enabled rung redraws itself.
 */
#include "economy/pass/passport_item.h"

#include "client/ads/ad_service.h"
#include "client/analytics/stat_event.h"
#include "client/core/services.h"
#include "economy/pass/vip_record_tip.h"
#include "economy/rewards/item_icon.h"
#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_manager.h"
#include "framework/common/time_util.h"
#include "framework/common/utils.h"
#include "framework/storage/encrypted_prefs.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"

namespace economy {

using namespace client;
using namespace framework;

namespace {

constexpr std::string_view OfferShownKey = "isFirstInVip";
constexpr float PictureScale = 0.8f;

// The free claim, the end of the video and the red point all use this one test, so a button that
// looks open can also be claimed.
bool IsClaimable(const PassportData& row, bool isAdvanced) {
    return Services::Passport->IsReached(row) && !Services::Passport->GetPassPortState(row.KeyCount, isAdvanced);
}

void AddAward(const PassportData& row, bool isAdvanced) {
    AudioManager::Ins()->PlaySfx("Audio/Reward");
    row.Award(isAdvanced).Grant();
    CommonTip::Show(LocalizedUtil::T("UI_PASSPORTICON_ADDAWARD"));
    // Closes the reward against a second claim and redraws the rungs before it returns, the tapped
    // one included.
    Services::Passport->ChangePassPortState(row.KeyCount, isAdvanced);
    StatEvent::Task.Trigger({{isAdvanced ? "AdvanceReceive" : "NormalReceive", std::to_string(row.KeyCount)}});
}

void ClaimFreeRewards() {
    // One tap collects every open free reward, not just the tapped one: with five rungs reached
    // and two claimed, it grants the other three.
    for (const PassportData& row : Services::Passport->PassportDatas) {
        if (IsClaimable(row, false)) AddAward(row, false);
    }
}

// The row is copied: the button may show another one by the time the video ends.
void ClaimAdvancedReward(const PassportData& row) {
    // Any value but 0 spares the player the video.
    if (Services::Passport->PassportVIP != 0) return AddAward(row, true);
    // The reset time identifies the season: it moves when a new one begins, so a different value
    // after the video means that the old season is over.
    Services::Ad->ShowVideo([row, season = Services::Passport->PassportResetTime] {
        StatEvent::AdPoint.Trigger({{"EventBoardRewards", std::to_string(row.KeyCount)}});
        if (season != Services::Passport->PassportResetTime) {
            row.AdvanceAward.Grant();  // Earned in the old season, so the new one's stays open.
        } else if (IsClaimable(row, true)) {
            // Tested again after the video, because the reward may have been claimed in the
            // meantime and would otherwise be granted twice.
            AddAward(row, true);
        }
    });
}

}  // namespace

void PassportIcon::Describe(Type<PassportIcon>& type) {
    type.Field("isAdvanced", &PassportIcon::isAdvanced);
    type.Field("icon", &PassportIcon::icon);
    type.Field("countLabel", &PassportIcon::countLabel);
    type.Field("getMask", &PassportIcon::getMask);
    type.Field("redPoint", &PassportIcon::redPoint);
    type.Field("getText", &PassportIcon::getText);
    type.Field("videoMark", &PassportIcon::videoMark);
    type.Handler("OnIconClick", &PassportIcon::OnIconClick);
}

// Runs again at every redraw and may get another row, so each part has to be set both ways, on and
// off.
void PassportIcon::Init(const PassportData& shownRow) {
    row = shownRow;
    const PassAward& award = row->Award(isAdvanced);
    // Time wins over count, as it does in PassAward::Grant, so the label shows what will be given.
    countLabel->SetText(award.ItemTime > 0 ? TimeUtil::FormatTime(award.ItemTime) : std::to_string(award.ItemCount));
    if (Object* picture = ItemIcon::PlacePicture(award.ItemType, icon)) picture->SetLocalScale(PictureScale);

    const bool isClaimed = Services::Passport->GetPassPortState(row->KeyCount, isAdvanced);
    getMask->SetActive(isClaimed);
    SetAllActive({redPoint, getText}, IsClaimable(*row, isAdvanced));
    // The mark also shows on rungs not yet reached; it goes once the reward is claimed or the pass
    // is owned.
    videoMark->SetActive(isAdvanced && !isClaimed && Services::Passport->PassportVIP == 0);
}

// The first condition that holds decides what the click does. row.value() throws if Init has not
// run, and the branches after it rely on that when they use *row.
void PassportIcon::OnIconClick() {
    const PassportService& pass = *Services::Passport;
    if (!EncryptedPrefs::GetBool(OfferShownKey)) {
        // The first click on any reward only shows the tip and claims nothing. The flag is stored,
        // so the next click goes on to the other branches.
        EncryptedPrefs::SetBool(OfferShownKey, true);
        VipRecordTip::Show();
    } else if (pass.GetPassPortState(row.value().KeyCount, isAdvanced)) {
        CommonTip::Show(LocalizedUtil::T("UI_PASSPORTICON_ONICONCLICK"));
    } else if (pass.HasSeasonEnded()) {
        CommonTip::Show(LocalizedUtil::T("UI_PASSPORTICON_ONICONCLICK_1"));
    } else if (!pass.IsReached(*row)) {
        CommonTip::Show(LocalizedUtil::T("UI_PASSPORTICON_ONICONCLICK_2"));
    } else if (isAdvanced) {
        // Even without a video the copy is needed: AddAward redraws this icon, which assigns to
        // row, and reads its argument again afterwards.
        ClaimAdvancedReward(PassportData(*row));
    } else {
        ClaimFreeRewards();
    }
}

void PassportItem::Describe(Type<PassportItem>& type) {
    type.Field("nodeLabel", &PassportItem::nodeLabel);
    type.Field("lockObj", &PassportItem::lockObj);
    type.Field("unLockObj", &PassportItem::unLockObj);
    type.Field("sliderImg", &PassportItem::sliderImg);
    type.Field("freePassportIcon", &PassportItem::freePassportIcon);
    type.Field("advancedPassportIcon", &PassportItem::advancedPassportIcon);
}

void PassportItem::OnEnable() {
    // Paired with the removal in OnDisable, so a disabled rung is not redrawn.
    Services::Passport->OnPassportStateChanged.Add(this, &PassportItem::Refresh);
}

void PassportItem::OnDisable() {
    Services::Passport->OnPassportStateChanged.Remove(this);
}

void PassportItem::UpdateCell(const SimpleViewHolder& holder, const PassportData& shownRow) {
    // Kept so that a state change can redraw the rung without the scroller.
    row = shownRow;
    index = holder.itemIndex;
    GetObject()->SetName(fmt::format("Rung{}", shownRow.KeyCount));
    nodeLabel->SetText(std::to_string(shownRow.KeyCount));
    Refresh();
}

void PassportItem::Refresh() {
    // The rung listens from OnEnable on, which can be before it has been given a row.
    if (!row) return;
    constexpr int Step = PassportService::KeysPerRow;
    const bool isReached = Services::Passport->IsReached(*row);
    lockObj->SetActive(!isReached);
    unLockObj->SetActive(isReached);
    // If Step were 10, 25 keys would fill rung 2 to 0.5, while rung 1 gets 1.5 and rung 3 gets
    // -0.5, passed on as they are. The cast comes before the division; in whole numbers 5 / 10
    // would be 0.
    sliderImg->SetFillAmount(static_cast<float>(Services::Passport->KeysCount - index * Step) / Step);
    freePassportIcon->Init(*row);
    advancedPassportIcon->Init(*row);
}

}  // namespace economy
