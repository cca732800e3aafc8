/*
 * Shows one bubble over a cat and acts on a tap. SetCat fixes the cat and the kind of bubble and
 * draws it; Refresh can redraw the icon later, when the cat's needs change. A tap on a need leads
 * to the care screen, and a tap on a gift opens it if it is still waiting. The gift belongs to the
 * shared friend service and not to the bubble, so it is checked again at the tap.
 */
#include "home/cat_figure/cat_pop.h"

#include "activities/friend/friend_coin_dialog.h"
#include "activities/friend/friend_service.h"
#include "activities/postcards/post_card_dialog.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "engine/assets/type.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/common/utils.h"
#include "framework/resources/atlas.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "home/care/train_board.h"
#include "story/guide/guides.h"

namespace home {

using story::Guides;
using story::GuideType;

namespace {

constexpr float LifeSeconds = 5;

}  // namespace

void CatPop::Describe(Type<CatPop>& type) {
    type.Field("bg", &CatPop::bg);
    type.Field("icon", &CatPop::icon);
    type.Handler("OnClick", &CatPop::OnClick);
}

std::optional<CatPopType> CatPop::WaitingGift() {
    const auto& visit = Services::Friend->Info;
    // No visit, or a reward already taken, means there is no gift.
    if (!visit || visit->GetReward) return std::nullopt;
    // Every friend type other than Card brings coins.
    return visit->friendType == activities::FriendType::Card ? CatPopType::Letter : CatPopType::Coins;
}

void CatPop::SetCat(CatInfo& ofCat, bool autoDestroy, int order, CatPopType ofType) {
    cat = &ofCat;
    // Both fields must be set before Refresh, which picks the icon from them.
    popType = ofType;
    GetObject()->Get<Canvas>()->order = order;
    tween::Scale(bg, 0, 0.5f).From().SetEase(Ease::OutCirc);
    Refresh();
    if (autoDestroy) GetObject()->Destroy(LifeSeconds);
}

void CatPop::Refresh() {
    if (popType == CatPopType::Need) {
        // The worst need is read anew on each call, so an open bubble follows the cat's state.
        icon->sprite = Atlas("CatState").GetSprite(fmt::format("i_cat_state_{}", static_cast<int>(cat->BadState())));
    } else {
        icon->sprite = Atlas("CatPop/Pop").GetSprite(popType == CatPopType::Coins ? "i_coin" : "i_letter");
    }
}

// A cat that faces left is mirrored, but its bubble must not be.
void CatPop::OnLateUpdate() {
    Object* const self = GetObject();
    // Takes the sign of the parent's scale: under a parent at -1, a bubble at 1 becomes -1, and
    // the two cancel out to an upright picture. Done on each late update, as the cat may turn at
    // any time.
    SetLocalScaleX(self, std::copysign(self->LocalScale().x, self->Parent()->LocalScale().x));
}

void CatPop::OnClick() {
    // A need that cannot be met yet keeps its bubble open and only explains itself.
    if (IsStuck()) return CommonTip::Show(LocalizedUtil::T("UI_MAINBOARD_ONBTNTRAINCLICK"));
    GetObject()->Destroy();
    if (popType == CatPopType::Need) return OpenCare();
    // Several cats can show the one gift, and only the first tap gets it.
    if (popType == WaitingGift()) TakeGift();
}

bool CatPop::IsStuck() const {
    return popType == CatPopType::Need && Services::Common->Level < economy::MiscConfig::Unlock_TrainCat;
}

void CatPop::OpenCare() {
    // Ends the lesson step that points at the bubble before the care screen, which may start the
    // next step, opens.
    Guides::HideGuide(GuideType::CatTrain, 1);
    TrainBoard::Show(*cat);
}

void CatPop::TakeGift() {
    activities::FriendService& visits = *Services::Friend;
    visits.OpenGift();
    // Decided by the bubble's own type, since WaitingGift may answer differently once the gift is
    // opened.
    if (popType == CatPopType::Coins) return activities::FriendCoinDialog::Show();

    // A letter that is found without the lesson makes the lesson needless.
    if (!Guides::HideGuide(GuideType::CatCard, 1)) {
        visits.CatCard = true;
        visits.IsFirstOutCard = false;
    }
    activities::PostCardDialog::Show();
}

}  // namespace home
