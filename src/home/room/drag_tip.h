// The box that comes up while a decoration is dragged. What is dropped into it leaves the room.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"
#include "home/uses_game.h"

namespace home {

class DragTip : public SingleUiBehaviour<DragTip> {
public:
    static void Describe(Type<DragTip>& type);

    // Does nothing while a dialog is open.
    static void Show(Ref<Object> decorate);
    // True when it was open, with the decoration over it.
    static bool Hide();

private:
    void OnUIShowArgs(Ref<Object> dragged);
    void OnLateUpdate() override { Follow(); }
    void Follow();

    // The marker is a child of the range, and follows the decoration.
    Ref<Object> range, point;
    Ref<Object> decorate;
};

}  // namespace home
