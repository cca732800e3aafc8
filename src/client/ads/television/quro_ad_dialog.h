// Shows one of our own advertisements, with the QR code of its link and the button that claims its reward.
#pragma once

#include <memory>

#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Image;
}

namespace client {

class QuroAdInfo;

class QuroAdDialog : public framework::UIBehaviour {
public:
    using RewardHandler = std::function<void(bool granted)>;

    static void Describe(engine::Type<QuroAdDialog>& type);
    // Does nothing while there is no advertisement.
    static void Show(RewardHandler onReward);

    void OnUIClose() override;

private:
    void OnUIShowArgs(RewardHandler handler);
    void ShowPictures();
    engine::Routine ShowBackBtn();
    void GetReward();
    void OnCloseClick() { CloseOwnGroup(); }

    engine::Ref<engine::Image> img, QRCode;
    engine::Ref<engine::Object> btnBack, goInstall, goView;
    std::shared_ptr<QuroAdInfo> info;
    RewardHandler onReward;
    bool isClaiming = false;
};

}  // namespace client
