#include "activities/lucky_draw/draw_item.h"

#include "client/core/services.h"
#include "economy/rewards/get_item_dialog.h"
#include "economy/rewards/item_icon.h"
#include "engine/assets/type.h"
#include "engine/ui/image.h"
#include "framework/ui/tweens/ui_tweener.h"
#include "framework/ui/widgets/grey_tool.h"
#include "home/care/get_cat_decorate.h"
#include "home/cats/cat_service.h"

namespace activities {

using namespace client;
using namespace economy;
using namespace framework;

namespace {

constexpr float FadeDelay = 0.1f;
constexpr float FadeTime = 0.5f;

}  // namespace

void DrawItem::Describe(Type<DrawItem>& type) {
    type.Field("selectImg", &DrawItem::selectImg);
    type.Field("boxObj", &DrawItem::boxObj);
}

void DrawItem::SetItem(const LuckyDrawItem& newItem) {
    item = newItem;
    boxObj->SetActive(item.IsBox());
    // A box has its own picture, so the icon only lets go of the prize that was here before.
    GetObject()->Get<ItemIcon>()->SetItem(item.IsBox() ? Item(ItemType::None, 1) : Item(item), item.IsBox());
}

void DrawItem::SetGrey(bool grey) {
    GreyTool::SetChildGrey(GetObject(), grey);
    boxObj->Get<UITweener>()->SetEnabled(!grey);
}

void DrawItem::SetLight(bool end) {
    NoLight();
    selectImg->GetObject()->SetActive(true);
    if (!end) fade = tween::Fade(selectImg, 0, FadeTime).SetDelay(FadeDelay).SetEase(Ease::InQuad);
}

void DrawItem::NoLight() {
    fade.Kill();
    selectImg->color.a = 1;
    selectImg->GetObject()->SetActive(false);
}

bool DrawItem::IsLit() const {
    return selectImg->GetObject()->IsActiveSelf();
}

void DrawItem::GetReward() const {
    if (!item.IsBox()) {
        GetItemDialog::Show({item});
    } else if (Services::Cat->CanDrawBox()) {
        home::GetCatDecorate::Show(Services::Cat->RandomCatDecorate());
    } else {
        GetItemDialog::Show({Item(ItemType::Coin, EmptyBoxCoins)});
    }
}

}  // namespace activities
