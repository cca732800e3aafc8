/*
 * Draws a text as a QR code in an overlay on the menu stack: Show sends the text along as the
 * overlay's argument, and the handler registered as OnUIShowArgs turns it into the picture's
 * sprite.
 */
#include "client/accounts/qr_code_dialog.h"

#include "engine/assets/type.h"
#include "engine/render/qr_generator.h"
#include "engine/ui/image.h"
#include "framework/ui/stack/ui_mod.h"

namespace client {

using namespace framework;

void QRCodeDialog::Describe(Type<QRCodeDialog>& type) {
    type.Field("imgQRCode", &QRCodeDialog::imgQRCode);
    type.Handler("OnUIShowArgs", &QRCodeDialog::OnUIShowArgs);
}

void QRCodeDialog::Show(std::string text) {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/QRCodeDialog"}, std::move(text));
}

void QRCodeDialog::OnUIShowArgs(const std::string& text) {
    imgQRCode->sprite = Sprite(QRGenerator::EncodeString(text));
}

}  // namespace client
