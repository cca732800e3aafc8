/*
 * Opens an overlay with the outfit's picture at its native size, and counts one draw in the
 * statistics each time.
 */
#include "home/care/get_cat_decorate.h"

#include "client/analytics/stat_event.h"
#include "engine/assets/type.h"
#include "engine/ui/image.h"
#include "framework/ui/stack/ui_mod.h"

namespace home {

void GetCatDecorate::Describe(Type<GetCatDecorate>& type) {
    type.Field("icon", &GetCatDecorate::icon);
    type.Handler("OnUIShowArgs", &GetCatDecorate::OnUIShowArgs);
}

void GetCatDecorate::Show(const CatDecorateInfo& info) {
    // Only the outfit's address is passed on, so it must still be valid when OnUIShowArgs reads
    // it.
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/GetCatDecorate"}, &info);
}

void GetCatDecorate::OnUIShowArgs(const CatDecorateInfo* info) {
    icon->sprite = info->Icon();
    icon->SetNativeSize();
    client::StatEvent::LuckyDraw.Trigger({{"DrawBox", 1}});
}

}  // namespace home
