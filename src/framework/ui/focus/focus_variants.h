// Focusable controls with ways of their own.
#pragma once

#include "framework/ui/focus/focus_item.h"

namespace engine {
class InputField;
}

namespace framework {

// Tells of the focus even while a guide has switched the clicks off.
class FocusGuideItem : public FocusItem {
public:
    void OnFocused() override {
        OnGetFocus();
        EndTyping();
    }
};

// An arrow leads to the first active control of its list, and to none when all of those are hidden.
class FocusItemMulti : public FocusItem {
public:
    static void Describe(Type<FocusItemMulti>& type);
    FocusItem* Get(FocusDirType direction, const std::optional<FocusItems>& candidates) override;

private:
    FocusItems Lefts, Rights, Ups, Downs;
};

// An arrow never leads to the controls of its list.
class FocusItemWithExcept : public FocusItem {
public:
    static void Describe(Type<FocusItemWithExcept>& type);
    FocusItem* Get(FocusDirType direction, const std::optional<FocusItems>& candidates) override;

private:
    FocusItems LeftExcept, RightExcept, UpExcept, DownExcept;
};

// Holding OK repeats the click.
class FocusItemPress : public FocusItem {
public:
    static void Describe(Type<FocusItemPress>& type);

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnLostFocuse() override;

private:
    Routine Repeat();
    void OnDown();

    float needWaitforSec = 0.3f;
    int perSec = 15;
    RoutineHandle repeating;
    bool isDown = false, isLoseFocus = false;
};

// Keeps the field's text when an on-screen keyboard wipes it in closing.
class FocusInputItem : public FocusItem {
public:
    static void Describe(Type<FocusInputItem>& type);

    void OnFocused() override;
    void OnLostFocuse() override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<InputField> inputItem;
    std::string strInput;
    bool isFoucsed = false;
};

}  // namespace framework
