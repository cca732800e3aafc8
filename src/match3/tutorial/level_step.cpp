#include "match3/tutorial/level_step.h"

#include <map>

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
// Between the card and what the step lights, in design pixels.
constexpr float CardGap = 16;
constexpr int HandWeight = 50;

Rect CellAround(Vec2 center) {
    return Rect::Around(center, Vec2(Board::NodeSize()));
}

Rect Joined(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

const Node& Cell(int index) {
    return *Board::Ins()->Nodes().at(index);
}

}  // namespace

void LevelStep::Describe(Type<LevelStep>& type) {
    type.Field("shade", &LevelStep::shade);
    type.Field("hand", &LevelStep::hand);
    type.Field("card", &LevelStep::card);
    type.Field("peek", &LevelStep::peek);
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
    PlaceCard(gesture);
    hand->SetActive(gesture.has_value());
    if (!gesture) return;
    age += Time::Delta();
    const float slide = Clamp01((std::fmod(age, HandPeriod) - SlideStart) / SlideTime);
    hand->SetPosition(Lerp(gesture->from, gesture->to, Evaluate(Ease::InOutSine, slide)));
}

void LevelStep::PlaceCard(const std::optional<Gesture>& gesture) {
    using framework::BubbleSpot;
    const Object* page = GetObject()->Parent();
    if (!card || !Board::Ins() || !GameBoard::Ins() || page != GameBoard::Ins()->GetObject()) return;
    const Matrix toLocal = GetObject()->WorldMatrix().Inverse();
    // What it lights, a row at a time; of a board where any cell will do, the one that the hand taps. A step that
    // lights nothing speaks of the whole board.
    std::map<float, Rect> lit;
    const bool isAnyCell = task == HelpTask::TapCell && gesture;
    for (const Rect& hole : isAnyCell ? std::vector{CellAround(gesture->from)} : shade->holes) {
        const auto [row, isNew] = lit.emplace(hole.min.y, hole);
        if (!isNew) row->second = Joined(row->second, hole);
    }
    if (lit.empty()) lit.emplace(0, Rect::Around(Board::Ins()->nodesParent->Position(), {}));
    std::vector<Rect> targets;
    for (const auto& [bottom, rect] : lit) targets.push_back(rect);

    // Each row of the board costs as much as a word; the hand, which shows what the step asks for, more.
    std::vector<BubbleSpot::Shown> extra;
    std::map<int, Rect> rows;
    for (const Node* node : Board::Ins()->Nodes()) {
        if (node->tile->NoTile()) continue;
        const Rect cell = toLocal.Bounds(CellAround(node->Position()));
        const auto [row, isNew] = rows.emplace(node->row, cell);
        if (!isNew) row->second = Joined(row->second, cell);
    }
    for (const auto& [row, rect] : rows) extra.push_back({rect, BubbleSpot::WordWeight});
    // The counters say how the level goes; the shelf of boosters can wait while a step speaks of the whole board.
    constexpr std::pair<std::string_view, int> parts[] = {{"Header", BubbleSpot::TitleWeight},
                                                          {"LevelPlate", BubbleSpot::TitleWeight},
                                                          {"Shelf", BubbleSpot::ControlWeight}};
    for (const auto& [name, weight] : parts) {
        if (const Object* part = page->Find(name)) extra.push_back({toLocal.Bounds(part->WorldRect()), weight});
    }
    if (gesture) {
        // The glove hangs below and beside the cell that it presses.
        const float glove = Board::NodeSize();
        const Rect path = Joined(CellAround(gesture->from), CellAround(gesture->to));
        extra.push_back({toLocal.Bounds(path.Grown({glove, glove, glove, glove})), HandWeight});
    }
    // The cat looks over the card's top, and the button hangs from its bottom.
    float hang = 0;
    if (const Object* next = card->Find("Next"); next && next->IsActive()) {
        hang = std::max(0.0f, toLocal.Bounds(card->WorldRect()).min.y - toLocal.Bounds(next->WorldRect()).min.y);
    }
    const Vec2 size = card->Size() + Vec2(0, peek + hang);
    const float center = spot.Place(*GetObject(), page, targets, size, CardGap, std::move(extra));
    card->SetLocalPosition({0, center - (peek - hang) / 2});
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
