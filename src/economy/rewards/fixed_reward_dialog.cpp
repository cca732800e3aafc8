/*
 * Lists the items of an opened box and credits them through Take, which both Back and the video's
 * callback call, then runs the caller's action last.
 */
#include "economy/rewards/fixed_reward_dialog.h"

#include "client/ads/ad_service.h"
#include "client/core/services.h"
#include "economy/rewards/item_icon.h"
#include "engine/assets/type.h"
#include "framework/ui/stack/ui_mod.h"

namespace economy {

using namespace framework;

void FixedRewardDialog::Describe(Type<FixedRewardDialog>& type) {
    type.Field("gridParent", &FixedRewardDialog::gridParent);
    // The member has another name than the field because template is a C++ keyword.
    type.Field("template", &FixedRewardDialog::pattern);
    type.Handler("OnUIShowArgs", &FixedRewardDialog::OnUIShowArgs);
    type.Handler("Back", &FixedRewardDialog::Back);
    type.Handler("OnClickAd", &FixedRewardDialog::OnClickAd);
}

void FixedRewardDialog::Show(Action action, std::vector<Item> items) {
    ModTip::Ins()->Overlay({"UI/AlphaBg", "UI/FixedRewardDialog"}, std::move(action), std::move(items));
}

void FixedRewardDialog::OnUIShowArgs(Action onTaken, std::vector<Item> content) {
    action = std::move(onTaken);
    items = std::move(content);
    ItemIcon::List(*pattern, gridParent, items);
}

void FixedRewardDialog::OnClickAd() {
    client::Services::Ad->ShowVideo(Bind(this, [this] { Take(2); }));
}

void FixedRewardDialog::Take(int times) {
    // Back and the video can both arrive, so the first one wins and the other does nothing. The
    // flag is never cleared: a dialog serves a single taking.
    if (std::exchange(isTaken, true)) return;
    for (const Item& item : items) {
        // The whole item is granted on each pass, so 5 coins after a video are two grants of 5.
        for (int time = 0; time < times; ++time) item.GetThis();
    }
    CloseOwnGroup();
    if (action) action();
}

}  // namespace economy
