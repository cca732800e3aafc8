// The three ways to keep the player's hands off while something is under way.
#pragma once

#include "framework/common/singleton.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class AlphaGroup;
}

namespace framework {

// A spinner that only appears once a request has taken a second.
class WaitTip : public Singleton<WaitTip> {
public:
    static void Describe(Type<WaitTip>& type);
    static void Show();
    static void Hide();

private:
    void OnCreate() override;
    void OnDisable() override;
    Routine Appear();

    Ref<AlphaGroup> canvasGroup;
};

// A turning sign on the menu stack. The caller closes the group.
class WaitingDialog : public SingleUiBehaviour<WaitingDialog> {
public:
    static void Describe(Type<WaitingDialog>& type);
    static UIGroup Show();

private:
    void OnCreate() override;

    Ref<Object> waitIconGo;
};

// An unseen layer on the tip stack that takes every touch. The caller closes the group.
class HideRaycastDialog : public UIBehaviour {
public:
    static UIGroup Show();
};

}  // namespace framework
