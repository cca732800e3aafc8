/*
 * Keeps at most one room alive and swaps it for another. A change destroys the shown room, tells
 * the cat and house services where to go, and then starts a load whose callback sets CurrentRoom.
 * In between, CurrentRoom is null, and each caller has to reckon with that.
 */
#include "home/room/room_manager.h"

#include "client/dialogs/loading_dialog.h"
#include "engine/assets/type.h"
#include "engine/ui/canvas.h"
#include "framework/audio/audio_manager.h"
#include "home/cats/cat_service.h"
#include "home/houses/house_service.h"
#include "home/room/press_arrow.h"
#include "home/room/room_templates.h"
#include "story/home_screen/main_board.h"
#include "story/plot/plot_service.h"

namespace home {
namespace {

constexpr float FirstLoadingSeconds = 3;
// House 101 plays track 1.
constexpr int HouseMusicOffset = 100;

void Spawn(Owner owner, RoomInfo& info, Ref<Object> parent, bool preview, bool async,
           const RoomManager::RoomCallback& call) {
    // The record is captured by reference and used when the template arrives, so it must outlive
    // the load.
    LoadTemplate(fmt::format("Room/{}", info.RoomId), async, owner, [=, &info](const Template& source) {
        Object* object = source.Instantiate(parent);
        object->SetAsFirstSibling();
        RoomControl& room = *object->Get<RoomControl>();
        room.InitRoom(info, preview, async);
        if (call) call(room);
    });
}

}  // namespace

void RoomManager::Describe(Type<RoomManager>& type) {
    type.Field("moveArea", &RoomManager::moveArea);
    type.Field("pressArrow", &RoomManager::pressArrow);
}

void RoomManager::OnStart() {
    moveArea->Init();
    pressArrow->HideArrow();
    // No room is shown yet, so this counts as a change of house and goes behind the loading
    // screen, which is handed the plot check.
    ChangeRoom(
        Services::House->CurrentRoom(), true, [] { Services::Plot->CheckPlot(); }, FirstLoadingSeconds);
}

// Under a level or the care screen the room lives on, but is neither drawn nor kept in the graphics card's memory.
void RoomManager::OnLateUpdate() {
    const Ref<story::MainBoard> homeScreen = story::MainBoard::Ins();
    GetObject()->Get<AlphaGroup>()->alpha = homeScreen && !homeScreen->GetObject()->IsActive() ? 0 : 1;
}

void RoomManager::SpawnRoom(RoomInfo& info, Object* parent, bool preview, bool async, const RoomCallback& call) {
    Spawn(parent, info, parent, preview, async, call);
}

void RoomManager::ChangeRoom(RoomInfo& roomInfo, bool async, Action onDone, float loadingDur) {
    // Records are compared by address. Asking for the shown room does nothing, and `onDone` is
    // dropped.
    if (CurrentRoom && &CurrentRoom->Info() == &roomInfo) return;
    const bool houseChanges = !CurrentRoom || CurrentRoom->Info().HouseId != roomInfo.HouseId;
    if (CurrentRoom) std::exchange(CurrentRoom, nullptr)->GetObject()->Destroy();

    Services::Cat->CatFollow(roomInfo.RoomId);
    // Must come before the spawn: a load at once runs the callback inside Spawn, and PlayMusic
    // there asks this service for the current house.
    Services::House->ChangeRoom(roomInfo.RoomId);

    const bool behindLoadingScreen = async && houseChanges;
    // Replacing the token destroys the owner of an unfinished load, whose callback then never sets
    // CurrentRoom.
    loading = std::make_unique<Tracked>();
    Spawn(loading.get(), roomInfo, GetObject(), false, behindLoadingScreen, [this, houseChanges](RoomControl& room) {
        CurrentRoom = &room;
        if (houseChanges) PlayMusic();
    });
    if (behindLoadingScreen) client::LoadingDialog::Show(std::move(onDone), loadingDur);
}

void RoomManager::PlayMusic() const {
    AudioManager::Ins()->PlayMusic(Services::House->CurrentRoom().HouseId - HouseMusicOffset);
}

}  // namespace home
