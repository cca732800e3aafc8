#include "activities/achievements/achievement_dialog.h"

#include "activities/achievements/task_tab.h"
#include "activities/postcards/achievement_service.h"
#include "client/ads/ad_service.h"
#include "client/core/services.h"
#include "engine/assets/type.h"
#include "framework/ui/stack/ui_mod.h"
#include "framework/ui/widgets/simple_scroller.h"
#include "home/houses/house_service.h"
#include "story/guide/guides.h"
#include "story/plot/plot_runner.h"

namespace activities {

using namespace client;
using namespace framework;
using story::Guides;
using story::GuideType;

namespace {

constexpr int RoomsTab = 1, PostcardsTab = 2;
constexpr float LastGuideStepDelay = 0.5f;

}  // namespace

void AchievementDialog::Describe(Type<AchievementDialog>& type) {
    type.Field("scroller", &AchievementDialog::scroller);
    type.Handler("OnUIShowArgs", &AchievementDialog::OnUIShowArgs);
}

void AchievementDialog::Show(bool isCanGuide) {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/AchievementDialog"}, isCanGuide);
}

void AchievementDialog::OnUIShowArgs(bool isCanGuide) {
    GetObject()->Get<TaskTab>()->InitTab(Bind(this, [this](int index) { OnTabClick(index); }));
    Services::Ad->ShowBanner();
    if (isCanGuide) Guides::CatCard(5);
    if (!Services::House->RoomGuide) Guides::HideGuide(GuideType::RoomGuide, 4);
}

void AchievementDialog::OnUIClose() {
    Services::Ad->HideBanner();
}

void AchievementDialog::OnTabClick(int index) {
    if (index == RoomsTab) scroller.at(index)->SetDatas(Services::House->AllRoom());
    if (index != PostcardsTab) return;

    scroller.at(index)->SetDatas(Services::Achievement->AllCard());
    if (!Guides::HideGuide(GuideType::CatCard, 5)) return;
    // Input is blocked meanwhile: the album cannot be opened again before the lesson is over.
    story::PlotRunner::ShowBlock([] { Guides::CatCard(6); }, LastGuideStepDelay);
}

}  // namespace activities
