// The focus as the kit's controls carry it. The keys reach just what the pointer would, so a backdrop, a guide's shade
// or a spinner holds for both, and no screen needs to know which of them the player has.
#pragma once

#include "framework/ui/focus/focus_item.h"

namespace engine {
class ScrollView;
}

namespace framework {

class FocusControl : public FocusItem {
public:
    FocusControl();

    bool IsActive() const override;
    FocusItem* Get(FocusDirType direction, const std::optional<FocusItems>& candidates) override;
    Vec2 GetFocusPos(bool ownRectOnly) const override;
    void OnFocused() override;
    void OnLostFocuse() override;
    void OnPointerDown() override;
    void DoPointerClick() override;

protected:
    // What a tap at that point of the world would land on; null for nothing.
    static const Object* HitAt(Vec2 world);
    virtual bool IsUncovered() const;

private:
    void OnEnable() override;
    bool LooksUsable() const override;
    bool IsSlidingIn() const;
    bool Scroll(ScrollView& list, FocusDirType direction);
    bool CanBePressed() const { return FocusItem::IsActive() && IsUncovered(); }
    void Release();

    double shownAt = 0;
    bool isPressed = false;
};

// Moves the focus off a control that has been covered or greyed, to one that can be used.
class FocusKeeper : public Component {
private:
    void OnLateUpdate() override;

    float idleTime = 0;
    bool wasAllCovered = false;
};

}  // namespace framework
