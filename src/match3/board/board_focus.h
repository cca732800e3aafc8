// The board under a remote control: the arrows move from cell to cell, OK picks a piece up, and the next arrow swaps
// it. It works the board through the pointer, so boosters and tutorials need know nothing of it.
#pragma once

#include "framework/ui/focus/focus_control.h"

namespace match3 {

class Board;
class Node;

class BoardFocus : public framework::FocusControl {
public:
    static void Describe(engine::Type<BoardFocus>& type);

    FocusItem* Get(framework::FocusDirType direction, const std::optional<framework::FocusItems>& candidates) override;
    void OnFocused() override;
    void OnLostFocuse() override;
    void DoPointerClick() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool IsUncovered() const override { return NearestOpenCell() != nullptr; }

    bool IsOpen(const Node& node) const;
    Node* NearestOpenCell() const;
    void MoveTo(Node* node);

    engine::Ref<Board> board;
    // Shown while a piece is picked up.
    engine::Ref<engine::Object> picked;
    engine::Ref<Node> cell;
    mutable double nextSearchTime = 0;
    bool hasFocus = false;
};

}  // namespace match3
