#include "match3/tutorial/level_step.h"

#include "engine/assets/type.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "match3/board/board.h"
#include "match3/page/game_board.h"

namespace match3 {

namespace {

// The hand presses, slides and lifts in time with its clip.
constexpr float HandPeriod = 1.6f, SlideStart = 0.35f, SlideTime = 0.6f;
constexpr Insets ControlMargin{0.18f, 0.18f, 0.18f, 0.18f};

Rect CellAround(Vec2 center) {
    return Rect::Around(center, Vec2(Board::NodeSize()));
}

const Node& Cell(int index) {
    return *Board::Ins()->Nodes().at(index);
}

}  // namespace

void LevelStep::Describe(Type<LevelStep>& type) {
    type.Field("shade", &LevelStep::shade);
    type.Field("hand", &LevelStep::hand);
    type.Field("task", &LevelStep::task);
    type.Field("cells", &LevelStep::cells);
    type.Field("showing", &LevelStep::showing);
    type.Field("control", &LevelStep::control);
    type.Handler("OnNextClick", &LevelStep::OnNextClick);
}

void LevelStep::OnNextClick() {
    GameBoard::Ins()->ShowHelpStep();
}

std::optional<LevelStep::Gesture> LevelStep::Wanted() const {
    if (task == HelpTask::Read) return std::nullopt;
    if (task == HelpTask::TapControl) return Gesture{Control().Position(), Control().Position()};
    const Node& first = Cell(cells.at(0));
    if (task == HelpTask::TapCell) return Gesture{first.Position(), first.Position()};
    const SwapDirection way = GameBoard::Ins()->CheckItemLimitMoveInGame(cells[0]).value();
    return Gesture{first.Position(), first.Neighbor(way)->Position()};
}

void LevelStep::Place() {
    if (GetObject()->IsMarkedForDestruction() || (control.empty() && !Board::Ins())) return;
    shade->holes = Holes();
    shade->openings = Openings();

    const std::optional<Gesture> gesture = Wanted();
    hand->SetActive(gesture.has_value());
    if (!gesture) return;
    age += Time::Delta();
    const float slide = Clamp01((std::fmod(age, HandPeriod) - SlideStart) / SlideTime);
    hand->SetPosition(Lerp(gesture->from, gesture->to, Evaluate(Ease::InOutSine, slide)));
}

std::vector<Rect> LevelStep::Holes() const {
    if (!control.empty()) return {Control().WorldRect().Grown(ControlMargin)};

    std::vector<Rect> holes;
    if (task == HelpTask::TapCell) {
        for (const Node* node : Board::Ins()->Nodes()) {
            if (!node->tile->NoTile()) holes.push_back(CellAround(node->Position()));
        }
    } else if (!showing.empty()) {
        for (const auto* picture : Board::Ins()->nodesParent->GetAllInChildren<SpriteRenderer>()) {
            if (picture->sprite && picture->sprite->name.starts_with(showing)) {
                holes.push_back(CellAround(picture->GetObject()->Position()));
            }
        }
    } else {
        for (const int index : cells) holes.push_back(CellAround(Cell(index).Position()));
    }
    return holes;
}

std::vector<Rect> LevelStep::Openings() const {
    switch (task) {
        case HelpTask::Read: return {};
        case HelpTask::Swap: return {CellAround(Wanted()->from), CellAround(Wanted()->to)};
        case HelpTask::TapControl: return {Control().WorldRect()};
        case HelpTask::TapCell: return shade->holes;
    }
    return {};
}

Object& LevelStep::Control() const {
    Object* found = GetObject()->Parent()->Find(control);
    if (!found)
        throw ContentError(fmt::format("{} points at \"{}\", which is not there", GetObject()->Path(), control));
    return *found;
}

}  // namespace match3
