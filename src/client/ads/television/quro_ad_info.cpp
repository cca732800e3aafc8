/*
 * Holds one advertisement, loads its picture and QR code, and claims its reward from the server.
 * Both requests capture shared_from_this, so the object must be owned by a shared_ptr and lives
 * until the reply arrives.
 */
#include "client/ads/television/quro_ad_info.h"

#include "client/ads/television/quro_ads.h"
#include "engine/core/strings.h"
#include "engine/render/qr_generator.h"
#include "engine/system/engine.h"
#include "framework/resources/resources.h"
#include "framework/ui/dialogs/common_tip.h"

namespace client {

using namespace framework;

QuroAdInfo::QuroAdInfo(const JToken& data)
    : ID(data["id"].AsInt()),
      ADType(data["type"].AsEnum<QuroAdType>()),
      ADUrl(data["url"].AsString()),
      ImageUrl(data["img"].AsString()),
      IsRewarded(data["rewarded"].OptBool()) {}

JObject QuroAdInfo::ToJson() const {
    // Uses the same keys as the constructor, so the result can be read back, including whether the
    // reward was claimed.
    return {{"id", ID}, {"type", ADType}, {"url", ADUrl}, {"img", ImageUrl}, {"rewarded", IsRewarded}};
}

void QuroAdInfo::GetReward(std::function<void(bool)> onDone) {
    const auto onReply = [self = shared_from_this(), onDone](bool ok, const JToken& data, const std::string& error) {
        // Needs both a successful request and a true "reward"; a refusal without an error gives no
        // tip.
        const bool granted = ok && data.OptObject()["reward"].OptBool();
        // The |= keeps an earlier claim, so a later refusal cannot reopen the reward.
        self->IsRewarded |= granted;
        if (!ok) CommonTip::Show(error);
        if (onDone) onDone(granted);
    };
    QuroAds::RequestAPI({{"adv_id", std::to_string(ID)}}, "/api/Adv/get_adv_reward", onReply);
}

std::string QuroAdInfo::TexturePath() const {
    return Engine::Get().Setup().dataFolder / "ADImages" / std::to_string(ID);
}

void QuroAdInfo::LoadADTextureAysnc(Action onDone) {
    if (!onDone) onDone = [] {};
    // Here onDone runs before this method returns; after a download it runs later, and on failure
    // too.
    if (ADTexture || ImageUrl.empty()) return onDone();
    UResources::LoadAssetAsync(TexturePath(), ImageUrl, [self = shared_from_this(), onDone](const Fetch& download) {
        self->SetPic(download);
        onDone();
    });
}

void QuroAdInfo::SetPic(const Fetch& download) {
    // A failed download leaves the sprite empty, so the next call tries again.
    ADTexture = download.Succeeded() ? download.Picture() : Sprite();
    if (!ADTexture) return Log::Warning("Download Texture Fail! Error:{}", download.error);
    MergeQRCode();
    UResources::SaveAsset(TexturePath(), ImageUrl, download);
}

// The player's phone opens whatever it reads, so it is only ever given a web address.
void QuroAdInfo::MergeQRCode() {
    if (!engine::HasScheme(ADUrl, "https") && !engine::HasScheme(ADUrl, "http")) return;
    try {
        QRCodeTexture = Sprite(QRGenerator::EncodeString(ADUrl));
    } catch (const std::runtime_error& error) {
        // Catching here costs only the QR code; otherwise SetPic would skip saving the picture and
        // onDone would not run.
        Log::Warning("[QuroAds] {}", error.what());
    }
}

}  // namespace client
