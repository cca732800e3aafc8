#include "activities/friend/friend_markers.h"

#include "client/core/defines.h"
#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "framework/common/time_util.h"

namespace activities {

using namespace framework;

namespace {

constexpr Vec2 ClawOffset{0, -0.3f};

}  // namespace

void CatFriend::Describe(Type<CatFriend>& type) {
    type.Field("popObj", &CatFriend::popObj);
    type.Field("coinObj", &CatFriend::coinObj);
    type.Field("cardObj", &CatFriend::cardObj);
}

void CatFriend::OnEnable() {
    if (friendExistData) Start(LeaveInTime());
}

Routine CatFriend::ShowClaw() {
    co_await NextFrame();
    if (EncryptedPrefs::GetBool(client::Defines::SnailGuide)) co_return;
    guideTip = Instantiate("UI/Claw", GetObject()->Parent());
    guideTip->SetPosition(GetObject()->Position() + ClawOffset);
}

Routine CatFriend::LeaveInTime() {
    while (TimeUtil::Timestamp() < friendExistData->FriendLeaveTime) co_await Seconds(1);
    if (guideTip) guideTip->Destroy();
    GetObject()->Destroy();
}

}  // namespace activities
