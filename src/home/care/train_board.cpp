/*
 * Runs the screen on which the player looks after one cat and leafs through the others. Show hands
 * the cat to OnUIShowArgs, which loads the item table, binds the cat through SetCat and slides the
 * buttons in. From then on the cat's ValueChange event drives RefreshValues, so the texts, bar and
 * need bubbles follow the cat's own data. The subscription moves along whenever the cat changes
 * and ends in OnUIClose. The wardrobe panel and its button trade places through Slide, between the
 * resting positions noted in SlideIn and points off the screen.
 */
#include "home/care/train_board.h"

#include "client/ads/ad_service.h"
#include "economy/inventory/common_service.h"
#include "economy/shop/shop_dialog.h"
#include "engine/animation/particles.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/common/utils.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"
#include "framework/ui/widgets/simple_scroller.h"
#include "home/care/progress_item.h"
#include "home/care/train_explain.h"
#include "home/care/train_item.h"
#include "home/cat_figure/simple_cat_action.h"
#include "home/cats/cat_service.h"
#include "story/guide/guides.h"

namespace home {
namespace {

// Just off the screen.
constexpr float ButtonAwayX = 800, PanelAwayX = 1250;
// Of two things that change places, the one that comes waits this long for the one that goes.
constexpr float SwapDelay = 0.1f;
constexpr int FigureOrder = 10;

// Earlier tweens on the object are dropped first, so a quick open and close cannot leave two
// slides pulling at the same x. The tween is returned so that the caller can add a delay.
Tween Slide(Object* object, float x) {
    tween::KillAll(object);
    return tween::LocalMoveX(object, x, 0.3f).SetEase(Ease::OutCubic);
}

}  // namespace

void TrainBoard::Describe(Type<TrainBoard>& type) {
    type.Field("nameText", &TrainBoard::nameText);
    type.Field("levelText", &TrainBoard::levelText);
    type.Field("buffText", &TrainBoard::buffText);
    type.Field("nextBuffText", &TrainBoard::nextBuffText);
    type.Field("needTexts", &TrainBoard::needTexts);
    type.Field("catParent", &TrainBoard::catParent);
    type.Field("expBar", &TrainBoard::expBar);
    type.Field("needPops", &TrainBoard::needPops);
    type.Field("hearts", &TrainBoard::hearts);
    type.Field("decorateBtn", &TrainBoard::decorateBtn);
    type.Field("decoratePanel", &TrainBoard::decoratePanel);
    type.Field("decorateRedPoint", &TrainBoard::decorateRedPoint);
    type.Field("decorateScroller", &TrainBoard::decorateScroller);
    type.Field("shopBtn", &TrainBoard::shopBtn);
    type.Handler("OnUIShowArgs", &TrainBoard::OnUIShowArgs);
    type.Handler("NextClick", &TrainBoard::NextClick);
    type.Handler("OnDecorateClick", &TrainBoard::OnDecorateClick);
    type.Handler("OnDecorateBack", &TrainBoard::OnDecorateBack);
    type.Handler("OnTrainExplain", &TrainBoard::OnTrainExplain);
    type.Handler("OnBtnShopClick", &TrainBoard::OnBtnShopClick);
}

void TrainBoard::Show(CatInfo& cat) {
    ModMenu::Ins()->Cover({"UI/TrainBoard"}, &cat);
}

// SetCat must come before anything that reads the cat, DisplayCatId included, because the pointer
// is null until then.
void TrainBoard::OnUIShowArgs(CatInfo* firstCat) {
    props = TrainPropData::LoadTable();
    decorateRedPoint->SetActive(Services::Cat->DecorateRedPoint);
    SetCat(*firstCat);
    SlideIn();
    Services::Ad->ShowBanner();
    if (!Services::Common->CatTrain) story::Guides::CatTrain(2);
}

// The cat outlasts the screen, so its event must let go of the board here. Needs a cat that was
// set by OnUIShowArgs.
void TrainBoard::OnUIClose() {
    SingleUiBehaviour::OnUIClose();
    cat->ValueChange.Remove(this);
    Services::Ad->HideBanner();
}

// The resting positions are read before anything is moved away. Run again while the panel is off
// the screen, this would record 1250 as its resting place. Both buttons slide to the x of
// decorateBtn, so they share one resting column.
void TrainBoard::SlideIn() {
    buttonRestX = decorateBtn->LocalPosition().x;
    panelRestX = decoratePanel->LocalPosition().x;
    SetLocalPositionX(decoratePanel, PanelAwayX);
    for (Object* button : {decorateBtn, shopBtn}) {
        SetLocalPositionX(button, ButtonAwayX);
        Slide(button, buttonRestX);
    }
}

// Moves the board's subscription from the old cat to the new one; without the removal, changes to
// a cat that is no longer shown would still redraw the board. On the first call there is no old
// cat. The final refresh fills the values, since subscribing alone reports nothing.
void TrainBoard::SetCat(CatInfo& next) {
    if (cat) cat->ValueChange.Remove(this);
    cat = &next;
    cat->ValueChange.Add(this, &TrainBoard::RefreshValues);
    nameText->SetText(cat->Name());
    catParent->DestroyChildren();
    SimpleCatAction::Spawn(cat->CatId, catParent, FigureOrder);
    RefreshValues();
}

// Redraws everything that depends on the cat's values. It runs on each ValueChange, and also
// directly from SetCat and OnPropClick.
void TrainBoard::RefreshValues() {
    // needTexts must hold at least one text for each need, in the same order, or at() throws.
    for (std::size_t i = 0; i < Needs.size(); ++i) {
        Utils::GradientNumber(needTexts.at(i), Utils::ShownNumber, cat->Value(Needs[i]), 0.5f);
    }
    levelText->SetText(LocalizedUtil::T("UI_TRAINBOARD_LEVEL", cat->Level()));
    // Divided as floats: 30 of 120 gives 0.25, where whole numbers would give 0.
    expBar->SetProgress(static_cast<float>(cat->Exp()) / static_cast<float>(cat->TargetExp()), 0.8f);

    buffText->SetText(cat->BuffDesc());
    const std::optional<std::string> nextBuff = cat->BuffDescNext();
    // With no further buff the text is hidden and also emptied, so no words of the previous cat
    // stay behind.
    nextBuffText->GetObject()->SetActive(nextBuff.has_value());
    nextBuffText->SetText(nextBuff.value_or(""));

    const std::vector<CatValue> bad = cat->BadStates();
    // Bubbles are filled from the front. With two bad states and four bubbles, the last two get
    // Normal and hide; bad states beyond the number of bubbles are not shown.
    for (std::size_t i = 0; i < needPops.size(); ++i) needPops[i]->SetNeed(i < bad.size() ? bad[i] : CatValue::Normal);
}

void TrainBoard::OnPropClick(economy::ItemType kind) {
    // The kind must be in the loaded table, or at() throws before the cat has gained anything.
    const TrainPropData& care = props.at(kind);
    cat->AddValueAndExp(care);
    // The needs have told their change already, but the experience came after that.
    RefreshValues();
    // Hearts that are still flying are left to finish, so quick feeding does not restart the
    // effect.
    if (!hearts->IsPlaying()) hearts->Play();
    AudioManager::Ins()->PlaySfx("Audio/Meow");
    CommonTip::Show(LocalizedUtil::T("UI_TRAINBOARD_ONPROPCLICK", care.UseTip()));
}

void TrainBoard::NextClick(bool reverse) {
    // A null result means there is no other cat to go to: the tip is shown, and the current cat
    // stays.
    CatInfo* const next = Services::Cat->GetNextCat(reverse, cat);
    if (!next) return CommonTip::Show(LocalizedUtil::T("UI_TRAINBOARD_NEXTCLICK"));
    SetCat(*next);
    // Comes after SetCat, so that cells which ask for DisplayCatId get the new cat.
    RefreshDecorates();
}

void TrainBoard::RefreshDecorates() {
    decorateScroller->Refresh();
}

void TrainBoard::OnDecorateClick() {
    // Cleared in the service as well as on the screen, since the next opening takes the mark's
    // state from there.
    Services::Cat->DecorateRedPoint = false;
    decorateRedPoint->SetActive(false);
    Slide(decorateBtn, ButtonAwayX);
    // The panel sets off 0.1 seconds after the button and arrives at 0.4, as each slide takes 0.3.
    Slide(decoratePanel, panelRestX).SetDelay(SwapDelay);
    decorateScroller->SetDatas(Services::Cat->CatDecorate());
}

// The mirror of OnDecorateClick: here the panel goes first and the button waits. It relies on
// buttonRestX from SlideIn.
void TrainBoard::OnDecorateBack() {
    Slide(decoratePanel, PanelAwayX);
    Slide(decorateBtn, buttonRestX).SetDelay(SwapDelay);
}

void TrainBoard::OnTrainExplain() {
    TrainExplain::Show();
}

void TrainBoard::OnBtnShopClick() {
    economy::ShopDialog::Show(economy::ShopDialog::CatPropTab, true);
}

}  // namespace home
