// An address for the player's phone to scan, where there is no browser to open it in.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Image;
}

namespace client {

class QRCodeDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<QRCodeDialog>& type);
    static void Show(std::string text);

private:
    void OnUIShowArgs(const std::string& text);

    engine::Ref<engine::Image> imgQRCode;
};

}  // namespace client
