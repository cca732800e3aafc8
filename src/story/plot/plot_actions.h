// The ten kinds of step, each made from its row of the table "PlotStepData".
#pragma once

#include <string>

#include "story/guide/guide_type.h"
#include "story/plot/plot_step_data.h"

namespace story {

// One spoken line. The runner hands it to the dialogue view, since it can also be skipped.
class DialogueAction : public PlotStepData {
public:
    // There is no DoAction here: the inherited one would go on at once without showing the line.
    explicit DialogueAction(const framework::JToken& row);

    std::string Name() const;
    std::string DialogueContent() const;
    bool IsOnLeft() const { return Side == 0; }

    // CharacterId holds the player's own id where the table has 0. Side is 0 for the left.
    const int CharacterId, Side, Expression;

private:
    const int dialogueId;
};

class GuideAction : public PlotStepData {
public:
    explicit GuideAction(const framework::JToken& row);
    void DoAction(engine::Action next) override;

    const story::GuideType GuideType;
};

class ClearPoorAction : public PlotStepData {
public:
    explicit ClearPoorAction(const framework::JToken& row);
    // PlotService asks for this while loading, to tell the room what has already been cleaned.
    int ID() const override { return PoorId; }
    void DoAction(engine::Action next) override;

    const int PoorId;
};

class InterludeAction : public PlotStepData {
public:
    explicit InterludeAction(const framework::JToken& row);
    void DoAction(engine::Action next) override;

    const int InterludeId;
};

class DecorateAction : public PlotStepData {
public:
    // Lies below the variants, which count from 0. PlotData::Icon shows variant 0 in its place.
    static constexpr int PlayersChoice = -1;

    explicit DecorateAction(const framework::JToken& row);
    int ID() const override { return DecorateId; }
    void DoAction(engine::Action next) override;

    const int DecorateId;
    const int DecorateItem;  // A variant, or PlayersChoice.
};

// A line of the narrator's.
class AsideAction : public PlotStepData {
public:
    explicit AsideAction(const framework::JToken& row);
    // Makes an aside without a table row, under the kind that the caller picks. The kind matters:
    // skipping talk goes by a step's Action, not by its class.
    AsideAction(PlotAction kind, int asideId) : PlotStepData(kind), AsideId(asideId) {}
    void DoAction(engine::Action next) override;

    std::string Content() const;

    const int AsideId;
};

// Does its work as it starts, and the plot goes on without a pause.
class AddCatAction : public PlotStepData {
public:
    explicit AddCatAction(const framework::JToken& row);
    void OnActionStart() override;

    const int CatId;
};

// Unlocks the room as well as going there, even when it is the one already shown.
class ToRoomAction : public PlotStepData {
public:
    explicit ToRoomAction(const framework::JToken& row);
    void DoAction(engine::Action next) override;

    const int ToRoom;
};

class AddMailAction : public PlotStepData {
public:
    explicit AddMailAction(const framework::JToken& row);
    void OnActionStart() override;

    const int AddMail;
};

class BackgroundAction : public PlotStepData {
public:
    // Tells DoAction to take the present picture away, and the table check to look for no sprite.
    static constexpr int Hidden = -1;

    explicit BackgroundAction(const framework::JToken& row);
    void DoAction(engine::Action next) override;

    const int Background;  // A picture's number, or Hidden.
};

}  // namespace story
