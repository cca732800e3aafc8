/*
 * Connects one social network through the host and remembers the success in the encrypted
 * preferences. OnCreate restores the look from the stored flag. A reply with a true Status stores
 * the flag and greys the button; any other reply shows a tip and leaves the button ready for
 * another tap.
 */
#include "client/dialogs/sns_button.h"

#include "client/core/client.h"
#include "client/native/native_module.h"
#include "engine/assets/type.h"
#include "engine/ui/image.h"
#include "framework/storage/encrypted_prefs.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/widgets/grey_tool.h"

namespace client {

using namespace framework;

void SNSButton::Describe(Type<SNSButton>& type) {
    type.Field("type", &SNSButton::type);
}

void SNSButton::OnCreate() {
    icon = GetObject()->Get<Image>();
    SetIconState(EncryptedPrefs::GetBool(StateKey()));
}

std::string SNSButton::StateKey() const {
    // Google gives the key "SNS_Google". Renaming a network would lose sight of the flags already
    // stored.
    return fmt::format("SNS_{}", NetworkName());
}

void SNSButton::SetIconState(bool connected) {
    GreyTool::SetChildGrey(GetObject(), connected);
    icon->hit = !connected;
}

// The answer counts even if the dialog has closed by then.
void SNSButton::OnPointerClick(const PointerEvent&) {
    Client::Ins->Native->ConnectSNS(NetworkName(), [button = Ref(this), key = StateKey()](const NativeReply& reply) {
        if (!reply || !(*reply)["Status"].OptBool()) return CommonTip::Show("Connect Failed!");
        EncryptedPrefs::SetBool(key, true);
        if (button) button->SetIconState(true);
    });
}

}  // namespace client
