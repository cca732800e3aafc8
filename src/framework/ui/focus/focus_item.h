// A control that a remote control or a game pad can reach, and the layer that it belongs to.
#pragma once

#include <array>
#include <optional>

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/scene/object.h"
#include "framework/common/uses_engine.h"

namespace framework {

enum class FocusDirType { Left, Right, Up, Down };

Vec2 DirectionVector(FocusDirType direction);
// Tells the object's own components, as the pointer would.
void SendPointerEvent(const Object& object, void (PointerHandler::*hook)(const PointerEvent&));
inline void SendPointerClick(const Object& object) {
    SendPointerEvent(object, &PointerHandler::OnPointerClick);
}

class FocusRoot : public Component {
public:
    static void Describe(Type<FocusRoot>& type);

    // The layer with the highest level has the focus.
    int PriorityLevel = 0;
    // Layers that share a number other than 0 are navigated together.
    int RootLayer = 0;
};

class FocusItem;
using FocusItems = std::vector<Ref<FocusItem>>;

class FocusItem : public Component {
public:
    static void Describe(Type<FocusItem>& type);

    // Whether it can take the focus now.
    virtual bool IsActive() const;
    virtual void SetIsActive(bool active) { isActive = active; }

    // Where an arrow leads: the control itself keeps the focus here, and null takes it away.
    virtual FocusItem* Get(FocusDirType direction, const std::optional<FocusItems>& candidates);
    // The candidate that is nearest and most in line; null when none lies that way.
    virtual FocusItem* Search(const FocusItems& candidates, Vec2 direction) const;
    // In the world. The search goes by the control's own rectangle; the finger may be sent elsewhere.
    virtual Vec2 GetFocusPos(bool ownRectOnly) const;

    virtual void OnFocused();
    virtual void OnLostFocuse();
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() { DoPointerClick(); }
    virtual void DoPointerClick();

    // The mark that brings the focus back here when the layer is on top again.
    void HoldFirst();
    void ReleaseFirst();
    // A name that a rebuilt copy of the control has too.
    std::string EncodeString() const;

    bool ForceFirstFocus = false, FirstFocus = false, TraceFirstFocus = false;
    Ref<FocusRoot> Root;
    Ref<Object> Target, ForceFocusPos;
    Vec2 OffsetPos{};
    // Whether the OK key clicks it, and whether the finger glides to it.
    bool IsShowEffect = true, UseLerpEffect = true;
    bool IgnoreAlpha = false;
    float DisWeight = 1, AngleWeight = 1, RootWeight = 0, Dot = 0.2f;
    bool DisableLeft = false, DisableRight = false, DisableUp = false, DisableDown = false;
    Ref<FocusItem> Left, Right, Up, Down;
    Event<> OnLoseFocus, OnGetFocus;

protected:
    static constexpr float InLineDot = 0.99f, SiblingBonus = 1500;

    void OnCreate() override;
    void OnEnable() override { Start(RegisterSoon()); }
    void OnDisable() override;
    virtual void FindRoot();

    // Whether it looks as if the pointer could press it.
    virtual bool LooksUsable() const;
    // How far off the direction a candidate may lie, and what one that is in line with it gains.
    virtual float LeastDot() const { return Dot; }
    virtual float InLineBonus(const FocusItem& candidate, float distance) const;

    bool IsDisabled(FocusDirType direction) const;
    // The fixed neighbour, if it is active.
    FocusItem* Neighbour(FocusDirType direction) const;
    // Whether the other shares this control's parent or is its child.
    bool IsRelated(const FocusItem& other) const;
    bool AcceptsClicks() const;
    void NoteClick();
    // The keys belong to the focus again, and no longer to a text field that is being edited.
    static void EndTyping();

private:
    Routine RegisterSoon();

    bool isActive = true;
};

// One of four, in the order of FocusDirType.
template <class T>
const T& ByDirection(FocusDirType direction, const T& left, const T& right, const T& up, const T& down) {
    return *std::array{&left, &right, &up, &down}[static_cast<std::size_t>(direction)];
}

}  // namespace framework
