// The open screens of one layer: a stack of pages, each a pile of groups. Only the top page is visible. A notification
// may itself open and close screens.
#pragma once

#include "framework/ui/stack/ui_pool.h"

namespace framework {

class UIStack : public UIPool {
public:
    using Names = std::vector<std::string>;

    static void Describe(Type<UIStack>& type);

    // Opens the templates as a new page, which hides the present one. Every screen of the group gets the arguments,
    // which must have the very types of its "OnUIShowArgs". A missing template throws before anything has changed.
    template <class... Args>
    UIGroup Cover(const Names& names, Args... args) {
        return CoverWith(GetTemplates(names), std::array<std::any, sizeof...(Args)>{std::any(std::move(args))...});
    }
    // The same, on top of the present page.
    template <class... Args>
    UIGroup Overlay(const Names& names, Args... args) {
        return OverlayWith(GetTemplates(names), std::array<std::any, sizeof...(Args)>{std::any(std::move(args))...});
    }
    // An object outside the pages, which stays until its owner removes it.
    Object* Spawn(const std::string& name) { return UIPool::Spawn(*GetTemplates({name}).front()); }

    // Closes the current group.
    void Back(bool destroy = true);
    // Closes groups until this one is the current one; all of them if it is not open.
    void BackTo(const UIGroup& group, bool destroy = true);
    // Closes this group wherever it lies. Unless it is the current one, nobody else is told.
    void BackSpecified(const UIGroup& group, bool destroy = true);

    // Not open when the stack is empty.
    UIGroup CurrentGroup() const;
    int GroupsOnTopPage() const { return pages.empty() ? 0 : static_cast<int>(pages.back()->size()); }
    // Of every page, bottom first.
    std::vector<UIGroup> Groups() const;
    void UpdateCanvasOrder();

    // The current language's version of a screen; null when there is none.
    static const Template* GetTemplate(std::string_view name);

    bool createGroupObject = true;
    bool createCanvasPerObject = true;
    int canvasSortOffset = 50;

protected:
    virtual void OnUIGroupCreated(const UIGroup&) {}

private:
    using Templates = std::vector<const Template*>;
    using UIPage = std::vector<UIGroup>;
    // Shared, so that an operation can hold on to its page while a notification rearranges the stack.
    using PageHandle = std::shared_ptr<UIPage>;

    static Templates GetTemplates(const Names& names);
    UIGroup CoverWith(const Templates& templates, UIArgs args);
    UIGroup OverlayWith(const Templates& templates, UIArgs args);
    UIGroup Open(PageHandle page, const Templates& templates, UIArgs args);
    UIGroup MakeGroup(const Templates& templates);
    void Close(UIPage& page, UIGroup group, bool destroy);
    bool PopEmptyPages();
    void RevealTopPage();

    static void Send(UIGroup group, const std::function<void(UIBehaviour&)>& notify);
    static void SetPageActive(UIPage page, bool active);

    std::vector<PageHandle> pages;
};

}  // namespace framework
