// The home screen's buttons that open with a level or with the story, and how they look and answer until then.
#include "activities/friend/friend_service.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/widgets/grey_tool.h"
#include "home/houses/house_service.h"
#include "story/guide/guides.h"
#include "story/home_screen/main_board.h"

namespace story {

using namespace framework;
using client::Services;
using economy::MiscConfig;

namespace {

// What a tap on each closed button says, in the order of MainBoard::Feature.
constexpr std::array<std::string_view, 5> WhenItOpens{
    "UI_MAINBOARD_ONBTNTRAINCLICK", "UI_MAINBOARD_ONBTNTASKCLICK", "UI_MAINBOARD_ONBTNACHIEVEMENTCLICK",
    "UI_MAINBOARD_ONBTNDECORATECLICK", "UI_MAINBOARD_ONBTNSCENECLICK"};

// The album opens by the story, not by the level: with the postcard lesson, or with the room's.
bool CanOpenAlbum() {
    return Services::Friend->CatCard || Services::House->RoomGuide || Guides::InGuide(GuideType::CatCard, 4) ||
           Guides::InGuide(GuideType::RoomGuide, 4);
}

}  // namespace

bool MainBoard::IsOpen(Feature feature) {
    const int level = Services::Common->Level;
    switch (feature) {
        case Feature::Care: return level >= MiscConfig::Unlock_TrainCat;
        case Feature::Tasks: return level >= MiscConfig::Unlock_Task;
        case Feature::Album: return CanOpenAlbum();
        case Feature::Decorate: return Services::House->isDecorateBtn;
        case Feature::Rooms: return Services::House->isSceneBtn;
    }
    return false;
}

bool MainBoard::CheckOpen(Feature feature) {
    if (IsOpen(feature)) return true;
    CommonTip::Show(LocalizedUtil::T(WhenItOpens.at(static_cast<size_t>(feature))));
    return false;
}

void MainBoard::ShowLocks() {
    ShowOpen(trainIcon, Feature::Care);
    ShowOpen(achievementIcon, Feature::Album);
    ShowOpen(taskIcon, Feature::Tasks);
    OpenDecorateBtn();
    OpenScene();
}

// A badge on a button that cannot act would call the player to a tap that only says "not yet".
void MainBoard::ShowOpen(const Object* face, Feature feature) {
    const bool isOpen = IsOpen(feature);
    Object* const button = face->Parent();
    Object* const lock = button->Find("Lock");
    if (lock && lock->IsActiveSelf() != isOpen) return;
    GreyTool::SetChildGrey(face, !isOpen);
    if (lock) lock->SetActive(!isOpen);
    if (Object* calls = button->Find("Calls")) calls->SetActive(isOpen);
}

}  // namespace story
