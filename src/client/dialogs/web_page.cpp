/*
 * Passes an address to the host if it contains "://"; an empty one, or one such as "/help", brings
 * up a tip instead.
 */
#include "client/dialogs/web_page.h"

#include "client/core/client.h"
#include "client/native/native_module.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"

namespace client {

using namespace framework;

void OpenWebPage(std::string_view address) {
    const bool hasHost = address.find("://") != address.npos;
    if (!hasHost) return CommonTip::Show(LocalizedUtil::T("WebPage_Unavailable"));
    Client::Ins->Native->OpenNativeView(address);
}

}  // namespace client
