// Keeps the focusable controls by layer, chooses which of them has the focus, and moves it with the arrow keys. It does
// nothing until it is enabled, as the television edition does.
#pragma once

#include <set>

#include "framework/ui/focus/focus_item.h"

namespace framework {

class FocusCancelItem;
class FocusHomeItem;
class FocusMenuItem;
class FocusShieldCancelItem;

struct FocusContainer {
    Ref<FocusRoot> Root;
    FocusItems Items;
};

class FocusManager : public Component {
public:
    static FocusManager& Ins();

    bool Enable() const { return isOn; }
    void SetEnable(bool enable);

    // A control outside every layer is left out.
    void Register(FocusRoot* root, FocusItem* item, const Action& onDone = {});
    void UnRegister(const FocusRoot* root, const FocusItem* item);
    // Null takes the focus away.
    void Focus(FocusItem* item);
    FocusItem* CurrentFocusItem() const { return current; }

    void AddFirstFocus(const std::string& code) { FirstFocusItems.insert(code); }
    void RemoveFirstFocus(const std::string& code) { FirstFocusItems.erase(code); }
    bool ContainsFirstFocus(const std::string& code) const { return FirstFocusItems.contains(code); }

    // The active layer; null when there is none. The pointer lasts until the next registration.
    const FocusContainer* LastFocusContainer();
    // The controls among which the focus is chosen, and those among which it moves.
    std::optional<FocusItems> LastFocusItems();
    std::optional<FocusItems> CurrentFocusItems() const;

    Event<> OnLoseFocus;
    Event<FocusItem*> OnGetFocus;
    bool ClickEnable = false, BackEnable = false, CanUpdate = false;

    // In the order in which they were made or enabled.
    std::vector<FocusContainer> Containers;
    std::vector<Ref<FocusCancelItem>> CancelItems;
    std::vector<Ref<FocusShieldCancelItem>> ShieldCancelItems;
    std::vector<Ref<FocusMenuItem>> MenuItems;
    std::vector<Ref<FocusHomeItem>> HomeItems;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void InitFocus();
    Routine UpdateList();
    FocusItem* Choose();
    void Move(FocusDirType direction);
    FocusCancelItem* AnsweringCancelItem();
    FocusItems ItemsOfLayer(int rootLayer) const;

    // Runs the action while the manager is enabled.
    void Listen(Event<>& key, Action action);

    std::set<std::string> FirstFocusItems;
    Ref<FocusItem> current;
    bool isOn = false, isListening = false, needUpdate = false;
};

}  // namespace framework
