/*
 * Runs photo mode from opening the overlay to handing a PNG to the native side. Showing and
 * closing the dialog send the PhotoMode event with true and false, so listeners can follow the
 * mode. A press of the shutter starts one routine that flashes, hides the controls, captures the
 * frame and brings the controls back.
 */
#include "home/photo/photo_dialog.h"

#include "client/core/client.h"
#include "client/events/event_manager.h"
#include "client/native/native_module.h"
#include "engine/assets/type.h"
#include "engine/render/texture.h"
#include "engine/system/engine.h"
#include "engine/ui/image.h"
#include "framework/common/time_util.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"

namespace home {
namespace {

constexpr float FlashAlpha = 0.1f, FlashSeconds = 0.1f;

// An empty reply means that the save failed. As a free function it needs no dialog, so the answer
// may come after the dialog has closed.
void OnSaved(const std::optional<JObject>& reply) {
    CommonTip::Show(reply ? LocalizedUtil::T("UI_PHOTODIALOG_SAVEPHOTO") : "save fail!!");
}

}  // namespace

void PhotoDialog::Describe(Type<PhotoDialog>& type) {
    type.Field("flush", &PhotoDialog::flush);
    type.Field("contentObj", &PhotoDialog::contentObj);
    type.Handler("OnClickPhoto", &PhotoDialog::OnClickPhoto);
}

void PhotoDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/PhotoDialog"});
}

std::string PhotoDialog::PhotoName() {
    return fmt::format("cat_home_{}.png", TimeUtil::Timestamp());
}

void PhotoDialog::OnUIShow(UIArgs) {
    client::EventManager::PhotoMode.Trigger(true);
}

void PhotoDialog::OnUIClose() {
    client::EventManager::PhotoMode.Trigger(false);
}

void PhotoDialog::OnClickPhoto() {
    // Presses during a running save are dropped, so two routines never fight over the flash and
    // the controls.
    if (!saving.IsRunning()) saving = Start(SavePhoto());
}

Routine PhotoDialog::SavePhoto() {
    flush->color.a = FlashAlpha;
    co_await Seconds(FlashSeconds);
    flush->color.a = 0;
    contentObj->SetActive(false);
    // A tip still showing from the previous save would otherwise end up in the picture.
    CommonTip::Hide();
    // The hidden controls need a frame drawn without them before the capture.
    co_await EndOfFrame();
    const Bitmap picture = Engine::Get().Capture();
    contentObj->SetActive(true);
    client::Client::Ins->Native->SavePhoto(OnSaved, PhotoName(), picture.EncodePng());
}

}  // namespace home
