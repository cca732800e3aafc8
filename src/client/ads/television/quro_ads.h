// The client of our own advertisement service, which the television edition uses.
#pragma once

#include <memory>

#include "client/ads/television/quro_ad_info.h"
#include "engine/net/encoding.h"

namespace client {

class QuroAds : public engine::Tracked {
public:
    using ReplyHandler = std::function<void(bool ok, const framework::JToken& data, const std::string& error)>;
    using AdHandler = std::function<void(bool ok, std::shared_ptr<QuroAdInfo> info, const std::string& error)>;

    // Posts the form, with the game's and the device's id, to a path of the server. Nothing is retried.
    static void RequestAPI(engine::FormFields form, std::string_view path, ReplyHandler onDone);

    void GetAd(AdHandler onDone = {});
    // False in the configuration's "AdHideTime".
    bool IsShow() const;

    // Null before the first answer. A failed request leaves it as it was.
    std::shared_ptr<QuroAdInfo> AdInfo;
};

}  // namespace client
