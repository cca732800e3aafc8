#include "story/plot/plot_actions.h"

#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "framework/text/localized_util.h"
#include "story/guide/guides.h"
#include "story/plot/plot_data.h"

namespace story {

using namespace framework;
using client::Services;

namespace {

// The table's 0 stands for the player.
int SpeakerOf(const JToken& row) {
    const int characterId = row["CharacterId"].AsInt();
    return characterId == 0 ? Services::Common->OwnId : characterId;
}

}  // namespace

void PlotStepData::OnActionStart() {}

void PlotStepData::OnActionEnd() {}

DialogueAction::DialogueAction(const JToken& row)
    : PlotStepData(PlotAction::Dialogue),
      CharacterId(SpeakerOf(row)),
      Side(row["Side"].AsInt()),
      Expression(row["Expression"].AsInt()),
      dialogueId(row["DialogueId"].AsInt()) {}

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
}

ClearPoorAction::ClearPoorAction(const JToken& row)
    : PlotStepData(PlotAction::CleanPoor), PoorId(row["PoorId"].AsInt()) {}

void ClearPoorAction::DoAction(engine::Action next) {
    next();
}

InterludeAction::InterludeAction(const JToken& row)
    : PlotStepData(PlotAction::Interlude), InterludeId(row["InterludeId"].AsInt()) {}

void InterludeAction::DoAction(engine::Action next) {
    next();
}

DecorateAction::DecorateAction(const JToken& row)
    : PlotStepData(PlotAction::Decorate),
      DecorateId(row["DecorateId"].AsInt()),
      DecorateItem(row["DecorateItem"].OptInt(PlayersChoice)) {}

void DecorateAction::DoAction(engine::Action next) {
    next();
}

AsideAction::AsideAction(const JToken& row) : AsideAction(PlotAction::Aside, row["AsideId"].AsInt()) {}

void AsideAction::DoAction(engine::Action next) {
    next();
}

std::string AsideAction::Content() const {
    return LocalizedUtil::T(fmt::format("Aside_{}", AsideId));
}

AddCatAction::AddCatAction(const JToken& row) : PlotStepData(PlotAction::AddCat), CatId(row["CatId"].AsInt()) {}

void AddCatAction::OnActionStart() {
    PlotStepData::OnActionStart();
}

ToRoomAction::ToRoomAction(const JToken& row) : PlotStepData(PlotAction::ToRoom), ToRoom(row["ToRoom"].AsInt()) {}

void ToRoomAction::DoAction(engine::Action next) {
    next();
}

AddMailAction::AddMailAction(const JToken& row) : PlotStepData(PlotAction::AddMail), AddMail(row["AddMail"].AsInt()) {}

void AddMailAction::OnActionStart() {
    PlotStepData::OnActionStart();
}

BackgroundAction::BackgroundAction(const JToken& row)
    : PlotStepData(PlotAction::Background), Background(row["Background"].AsInt()) {}

void BackgroundAction::DoAction(engine::Action next) {
    next();
}

}  // namespace story
