// Base of the component on the root of a screen's template.
//
//     void ShopDialog::Show(int tab) { ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/ShopDialog"}, tab); }
//     void ShopDialog::Describe(Type<ShopDialog>& type) { type.Handler("OnUIShowArgs", &ShopDialog::OnUIShowArgs); }
//     void ShopDialog::OnUIShowArgs(int tab) { ... }
#pragma once

#include <any>

#include "framework/ui/stack/ui_group.h"

namespace framework {

using UIArgs = std::span<const std::any>;

class UIBehaviour : public Component {
public:
    virtual void OnUISpawned() {}
    virtual void OnUIDespawn() {}
    // Followed by the handler "OnUIShowArgs", if the class describes one, with the same arguments as its parameters.
    virtual void OnUIShow(UIArgs /*args*/) {}
    virtual void OnUIClose() {}
    // `cover` and `fromCover` are true for a whole page on top, false for a group laid over this one.
    virtual void OnUIPause(bool /*cover*/) {}
    virtual void OnUIResume(bool /*fromCover*/) {}

    // The group that this screen was opened in, from OnUIShow on.
    const UIGroup& OwnGroup() const { return ownGroup; }
    // Closes this screen, even if something else has opened on top of it in the meantime.
    void CloseOwnGroup() { ownGroup.BackThis(); }

private:
    friend UIStack;
    UIGroup ownGroup;
};

// A screen that others reach as `T::Ins()` while it is shown. Overrides of these two notifications call the base's.
template <class T>
class SingleUiBehaviour : public UIBehaviour {
public:
    static Ref<T> Ins() { return instance; }

    void OnUIShow(UIArgs) override { instance = static_cast<T*>(this); }
    void OnUIClose() override {
        if (instance.Get() == this) instance = nullptr;
    }

private:
    static inline Ref<T> instance;
};

}  // namespace framework
