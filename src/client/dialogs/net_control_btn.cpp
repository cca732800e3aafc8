/*
 * Switches an object on or off by a flag of the client's configuration. OnCreate applies the flag
 * at once and then listens for changes, so the object is right from the start and follows later
 * updates.
 */
#include "client/dialogs/net_control_btn.h"

#include "client/core/client.h"
#include "engine/assets/type.h"

namespace client {

void NetControlBtn::Describe(engine::Type<NetControlBtn>& type) {
    type.Field("btnType", &NetControlBtn::btnType);
}

bool NetControlBtn::GetConfigByType(NetBtnType type) {
    const ClientConfig& config = Client::Ins->Config;
    switch (type) {
        case NetBtnType::Feedback: return config.SupportFeedback;
        case NetBtnType::CDKey: return config.SupportCDKey;
        case NetBtnType::SNS: return config.SupportSNS;
    }
    // Reached only by a value with no case above.
    return false;
}

void NetControlBtn::OnCreate() {
    OnConfigChange();
    Client::Ins->Config.OnChange.Add(this, &NetControlBtn::OnConfigChange);
}

void NetControlBtn::OnConfigChange() {
    GetObject()->SetActive(GetConfigByType(btnType));
}

}  // namespace client
