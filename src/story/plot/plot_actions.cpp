/*
 * Turns rows of the step table into steps and does what they ask of the game. A step works in one
 * of two places: in OnActionStart, after which the inherited DoAction goes straight on, or in
 * DoAction, which passes the continuation `next` to a view, a guide or the room. Steps that alter
 * a room first wait in a routine until one is shown. Saving is left to OnActionEnd, which runs
 * after `next` has started the following step, so a step must not count on its change being stored
 * while it works.
 */
#include "story/plot/plot_actions.h"

#include "activities/mail/mail_service.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "engine/core/log.h"
#include "framework/audio/audio_manager.h"
#include "framework/common/timer.h"
#include "framework/text/localized_util.h"
#include "home/cats/cat_service.h"
#include "home/houses/house_service.h"
#include "home/room/room_control.h"
#include "home/room/room_manager.h"
#include "story/guide/guides.h"
#include "story/plot/plot_data.h"
#include "story/views/aside_plot.h"
#include "story/views/dialogue_plot.h"
#include "story/views/interlude_control.h"
#include "story/views/story_background.h"

namespace story {

using namespace framework;
using client::Services;
using home::HouseService;
using home::RoomManager;

namespace {

// ToRoomAction treats this plot differently: it plays the door's sound and goes on to hide the
// picture even if the room is already the shown one.
constexpr int OpeningPlotId = 101;

// A change of house shows no room for about a second while the next one loads: the step waits for it.
engine::Routine InShownRoom(std::function<void(home::RoomControl&)> act, engine::Action next) {
    while (RoomManager::Ins() && !RoomManager::ShownRoom()) co_await engine::NextFrame();
    // From here `act` has the duty to call `next`. Both are parameters taken by value, so they
    // live in the routine's own frame while it waits.
    if (home::RoomControl* room = RoomManager::ShownRoom()) co_return act(*room);
    // The loop ends without a room only when the room manager is gone. Calling `next` then keeps
    // the plot from standing still for good.
    Log::Error("[Plot] No room to act in; the step is passed over");
    next();
}

// The table's 0 stands for the player.
int SpeakerOf(const JToken& row) {
    const int characterId = row["CharacterId"].AsInt();
    return characterId == 0 ? Services::Common->OwnId : characterId;
}

}  // namespace

// Spoken lines in a row keep the dialogue view open, and the first step of another kind closes it.
// An override has to call this as well.
void PlotStepData::OnActionStart() {
    if (Action != PlotAction::Dialogue) DialoguePlot::CloseIfCan();
}

// Steps that go on at once are nested calls, so they save in reverse. With a cat, a mail and then
// a spoken line, the line is shown first, then the mail is saved, then the cat.
void PlotStepData::OnActionEnd() {
    switch (Action) {
        case PlotAction::Decorate: return Services::House->GetRoomInfo(Plot->InRoom).SaveInfo();
        case PlotAction::AddCat: return Services::Cat->Save();
        case PlotAction::ToRoom: return Services::House->Save();
        case PlotAction::AddMail: return Services::Mail->Save();
        default: return;
    }
}

DialogueAction::DialogueAction(const JToken& row)
    : PlotStepData(PlotAction::Dialogue),
      CharacterId(SpeakerOf(row)),
      Side(row["Side"].AsInt()),
      Expression(row["Expression"].AsInt()),
      dialogueId(row["DialogueId"].AsInt()) {}

// The table's 0 was replaced in the constructor, so the player's name is looked up under the
// player's own id.
std::string DialogueAction::Name() const {
    return LocalizedUtil::T(fmt::format("Character_{}", CharacterId));
}

std::string DialogueAction::DialogueContent() const {
    return LocalizedUtil::T(fmt::format("Dialogue_{}", dialogueId));
}

GuideAction::GuideAction(const JToken& row)
    : PlotStepData(PlotAction::Guide), GuideType(row["GuideId"].AsEnum<story::GuideType>()) {}

void GuideAction::DoAction(engine::Action next) {
    Guides::StartGuide(GuideType, std::move(next));
    // The flag is set before the event is triggered, so a listener that reads it finds the new
    // value. `next` was moved away above and can't be used here.
    if (GuideType == story::GuideType::ObtainToy) {
        Services::House->isDecorateBtn = true;
        HouseService::OnDecorateBtn.Trigger();
    } else if (GuideType == story::GuideType::UnlockRoom) {
        Services::House->isSceneBtn = true;
        HouseService::OnSceneBtn.Trigger();
    }
}

ClearPoorAction::ClearPoorAction(const JToken& row)
    : PlotStepData(PlotAction::CleanPoor), PoorId(row["PoorId"].AsInt()) {}

void ClearPoorAction::DoAction(engine::Action next) {
    // `next` is copied, not moved, because two holders need it: the room's work, and the way out
    // when there is no room. Only one of them gets to use it.
    Timer::RunRoutine(
        InShownRoom([this, next](home::RoomControl& room) { room.CleaPoorDecorate(PoorId, next); }, next));
}

InterludeAction::InterludeAction(const JToken& row)
    : PlotStepData(PlotAction::Interlude), InterludeId(row["InterludeId"].AsInt()) {}

void InterludeAction::DoAction(engine::Action next) {
    InterludeControl::Show(*this, std::move(next));
}

// A row without DecorateItem gets -1, which leaves the variant to the player.
DecorateAction::DecorateAction(const JToken& row)
    : PlotStepData(PlotAction::Decorate),
      DecorateId(row["DecorateId"].AsInt()),
      DecorateItem(row["DecorateItem"].OptInt(PlayersChoice)) {}

void DecorateAction::DoAction(engine::Action next) {
    Timer::RunRoutine(InShownRoom(
        [this, next](home::RoomControl& room) { room.DecorateRoom(DecorateId, DecorateItem, next); }, next));
}

AsideAction::AsideAction(const JToken& row) : AsideAction(PlotAction::Aside, row["AsideId"].AsInt()) {}

void AsideAction::DoAction(engine::Action next) {
    AsidePlot::Show(*this, std::move(next));
}

std::string AsideAction::Content() const {
    return LocalizedUtil::T(fmt::format("Aside_{}", AsideId));
}

AddCatAction::AddCatAction(const JToken& row) : PlotStepData(PlotAction::AddCat), CatId(row["CatId"].AsInt()) {}

// The cat is unlocked before DoAction, which is the inherited one and merely calls `next`. The
// save follows in OnActionEnd.
void AddCatAction::OnActionStart() {
    PlotStepData::OnActionStart();
    Services::Cat->UnlockCat(CatId);
}

ToRoomAction::ToRoomAction(const JToken& row) : PlotStepData(PlotAction::ToRoom), ToRoom(row["ToRoom"].AsInt()) {}

void ToRoomAction::DoAction(engine::Action next) {
    // The callback at the end keeps this reference and may run after the method has returned, so
    // the RoomInfo must stay where it is.
    home::RoomInfo& room = Services::House->GetRoomInfo(ToRoom);
    room.Unlock();
    const home::RoomControl* shown = RoomManager::ShownRoom();
    // The opening plot falls through to the change of room. Another plot whose room is already
    // shown skips it. That test compares addresses, so it relies on both calls giving the same
    // RoomInfo object.
    if (Plot->PlotId == OpeningPlotId) {
        // The first room has been there all along, behind the picture of its door.
        AudioManager::Ins()->PlaySfx("Audio/OpenDoor");
    } else if (shown && &shown->Info() == &room) {
        return next();
    }
    StoryBackground::Ins().HideBackGround([&room] { RoomManager::Ins()->ChangeRoom(room); }, std::move(next));
}

AddMailAction::AddMailAction(const JToken& row) : PlotStepData(PlotAction::AddMail), AddMail(row["AddMail"].AsInt()) {}

void AddMailAction::OnActionStart() {
    PlotStepData::OnActionStart();
    Services::Mail->AddMail(AddMail);
}

BackgroundAction::BackgroundAction(const JToken& row)
    : PlotStepData(PlotAction::Background), Background(row["Background"].AsInt()) {}

void BackgroundAction::DoAction(engine::Action next) {
    // With -1 the picture is hidden and the first callback is empty, as no room has to change.
    // With 3 the view is given this step, from which it can read the number.
    if (Background == Hidden) {
        StoryBackground::Ins().HideBackGround({}, std::move(next));
    } else {
        StoryBackground::Ins().ShowBackground(this, std::move(next));
    }
}

}  // namespace story
