/*
 * Sends the text of the input field to the server as a redeem code and shows the goods that come
 * back. A click marks the dialog busy and makes the request. The reply clears the mark, then
 * either shows an error and leaves the dialog open for another try, or closes it and passes the
 * parsed items on. The banner is asked for in Show and hidden again in OnUIClose.
 */
#include "client/dialogs/cd_key_dialog.h"

#include "client/ads/ad_service.h"
#include "client/core/services.h"
#include "client/platform/tavi_game_center.h"
#include "economy/rewards/get_item_dialog.h"
#include "engine/assets/type.h"
#include "engine/ui/input_field.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"

namespace client {

using namespace framework;
using economy::Item;

namespace {

JObject GetParam(const std::string& code) {
    const TaviGameConfig& app = TaviGameCenter::AppConfig().value();
    return {{"appId", app.AppID}, {"uid", app.UDID}, {"pkgType", app.PkgType}, {"code", code}};
}

// The server has spent the code by now, so one bad entry must not cost the player the others.
std::vector<Item> ReadItems(const JToken& result) {
    std::vector<Item> items;
    for (const JToken& entry : result.OptArray()) {
        // Both fields are checked before an Item is built from the entry. An entry with a numeric
        // ItemId but a text Amount is logged and left out, and the loop goes on to the next.
        const bool isItem = entry.Get("ItemId").IsNumber() && entry.Get("Amount").IsNumber();
        if (isItem && economy::IsItemKind(Item(entry).Type)) {
            items.emplace_back(entry);
        } else {
            Log::Error("A redeemed code holds something that is no item: {}", entry.ToString());
        }
    }
    return items;
}

}  // namespace

void CDKeyDialog::Describe(Type<CDKeyDialog>& type) {
    type.Field("inputField", &CDKeyDialog::inputField);
    type.Handler("OnCdKeyClick", &CDKeyDialog::OnCdKeyClick);
}

void CDKeyDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/CDKeyDialog"});
    Services::Ad->ShowBanner();
}

void CDKeyDialog::OnUIClose() {
    Services::Ad->HideBanner();
}

// The goods are paid even if the dialog has closed before the answer.
void CDKeyDialog::OnCdKeyClick() {
    const std::string code = inputField->GetText();
    // The exchange sets the mark and returns its old value, so a second click before the reply
    // stops here. The empty test must come first: otherwise an empty field would set the mark with
    // no request to clear it.
    if (code.empty() || std::exchange(isBusy, true)) return;
    TaviGameCenter::RequestAPI("Client.UseRedeemCode", GetParam(code),
                               [dialog = Ref(this)](const PlatformReply& reply) {
                                   if (dialog) dialog->isBusy = false;
                                   if (reply.transportError) return CommonTip::Show(*reply.transportError);
                                   if (reply.serviceError) return CommonTip::Show(*reply.serviceError);
                                   if (dialog) dialog->CloseOwnGroup();
                                   economy::GetItemDialog::Show(ReadItems(reply.payload));
                               });
}

}  // namespace client
