// The keys of a remote control, and the components that answer Back, Menu and Home.
#pragma once

#include "framework/common/singleton.h"
#include "framework/ui/focus/focus_manager.h"

namespace framework {

// Raises at most one event a frame, and none while a text field has the keys.
class FocusInputListener : public Singleton<FocusInputListener> {
public:
    Event<> OnLeft, OnRight, OnUp, OnDown, OnPointerDown, OnPointerUp, OnBackDown, OnBackUp, OnMenu, OnHome;

private:
    void OnUpdate() override;
    bool IsTyping();
    const Event<>* ReadArrows();
    const Event<>* ReadButtons();

    // Since the last OK; a second one within a tenth of a second is a bounce.
    float delayTime = 0;
    bool IsRight = false, IsLeft = false, IsUp = false, IsDown = false;
    bool wasTyping = false;
};

// Is on one of the manager's lists while it is enabled.
template <class Self, std::vector<Ref<Self>> FocusManager::*List>
class FocusListed : public Component {
protected:
    void OnEnable() override { (FocusManager::Ins().*List).emplace_back(static_cast<Self*>(this)); }
    void OnDisable() override { std::erase(FocusManager::Ins().*List, static_cast<Self*>(this)); }
};

// The one enabled last is clicked by the Back key.
class FocusCancelItem : public FocusListed<FocusCancelItem, &FocusManager::CancelItems> {
public:
    static void Describe(Type<FocusCancelItem>& type);

    void OnBackDown() {}
    void OnBackUp();

    Ref<FocusRoot> Root;

private:
    void OnEnable() override;
    Routine FindRoot();
};

// Keeps the Back key from the layers below the active one.
class FocusShieldCancelItem : public FocusListed<FocusShieldCancelItem, &FocusManager::ShieldCancelItems> {};

class FocusMenuItem : public FocusListed<FocusMenuItem, &FocusManager::MenuItems> {
public:
    void OnMenu() { SendPointerClick(*GetObject()); }
};

class FocusHomeItem : public FocusListed<FocusHomeItem, &FocusManager::HomeItems> {
public:
    void OnHome() { SendPointerClick(*GetObject()); }
};

// These two show their object only with, or only without, the focus.
class EnableOnFocusable : public Component {
    void OnEnable() override { GetObject()->SetActive(FocusManager::Ins().Enable()); }
};

class DisableOnFocusable : public Component {
    void OnEnable() override { GetObject()->SetActive(!FocusManager::Ins().Enable()); }
};

}  // namespace framework
