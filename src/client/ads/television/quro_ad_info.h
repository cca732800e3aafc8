// One of our own advertisements: a picture, and a link that the player takes over to a phone as a QR code.
#pragma once

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "framework/json/json.h"

namespace framework {
struct Fetch;
}

namespace client {

enum class QuroAdType { Install = 1, View = 2 };

// Shared, because its requests go on when the next advertisement has taken its place.
class QuroAdInfo : public std::enable_shared_from_this<QuroAdInfo> {
public:
    // Throws JsonException when a required member is missing.
    explicit QuroAdInfo(const framework::JToken& data);
    framework::JObject ToJson() const;

    // A failed request is told in a tip, and answers false.
    void GetReward(std::function<void(bool granted)> onDone);

    // From the cache when it is there. A picture that cannot be had leaves both textures empty.
    void LoadADTextureAysnc(engine::Action onDone);
    void LoadADTexture() { LoadADTextureAysnc({}); }

    int ID;
    QuroAdType ADType;
    std::string ADUrl, ImageUrl;
    bool IsRewarded;
    engine::Sprite ADTexture, QRCodeTexture;

private:
    std::string TexturePath() const;
    void SetPic(const framework::Fetch& download);
    void MergeQRCode();
};

}  // namespace client
