/*
 * Keeps a stack of pages, each a list of groups laid over one another, with the lower pages
 * switched off. Covering adds a page, overlaying adds a group to the top one, and the Back methods
 * close groups and resume what comes to light. A screen may open or close groups while it is being
 * notified, so the code works on copied handles and lists and looks at the stack afresh
 * afterwards.
 */
#include "framework/ui/stack/ui_stack.h"

#include "engine/assets/type.h"
#include "engine/ui/canvas.h"
#include "framework/text/l_resources.h"
#include "framework/ui/focus/focus_item.h"

namespace framework {
namespace {

// Every group is a layer for the focus, and they rank as they are drawn.
void RankForFocus(Object& groupObject, std::optional<SortingLayer> layer, int order) {
    // Layer index 2 with order 30 ranks 200030. Orders have to stay below this step, or a group
    // would rank within the next layer.
    constexpr int LevelsPerLayer = 100'000;
    const int layerIndex = static_cast<int>(layer.value_or(SortingLayer::Default));
    groupObject.GetOrAdd<FocusRoot>()->PriorityLevel = layerIndex * LevelsPerLayer + order;
}

}  // namespace

void UIStack::Describe(Type<UIStack>& type) {
    type.Field("createGroupObject", &UIStack::createGroupObject);
    type.Field("createCanvasPerObject", &UIStack::createCanvasPerObject);
    type.Field("canvasSortOffset", &UIStack::canvasSortOffset);
}

const Template* UIStack::GetTemplate(std::string_view name) {
    return LResources::Load<Template>(name);
}

UIStack::Templates UIStack::GetTemplates(const Names& names) {
    Templates templates;
    for (const std::string& name : names) {
        templates.push_back(GetTemplate(name));
        if (!templates.back()) throw ContentError(fmt::format("There is no screen template \"{}\"", name));
    }
    return templates;
}

UIGroup UIStack::CoverWith(const Templates& templates, UIArgs args) {
    if (!pages.empty()) {
        // The handle keeps the page alive and the loop runs over a copy of its list, so a screen
        // may close groups in OnUIPause.
        const PageHandle covered = pages.back();
        for (const UIGroup& group : UIPage(*covered)) Send(group, [](UIBehaviour& screen) { screen.OnUIPause(true); });
        SetPageActive(*covered, false);
    }
    return Open(pages.emplace_back(std::make_shared<UIPage>()), templates, args);
}

UIGroup UIStack::OverlayWith(const Templates& templates, UIArgs args) {
    Send(CurrentGroup(), [](UIBehaviour& screen) { screen.OnUIPause(false); });
    // Checked after the notification, since a paused screen may have closed the last page.
    if (pages.empty()) pages.push_back(std::make_shared<UIPage>());
    return Open(pages.back(), templates, args);
}

UIGroup UIStack::Open(PageHandle page, const Templates& templates, UIArgs args) {
    const UIGroup group = MakeGroup(templates);
    // A screen that closed something while it was being made may have taken the still empty page away.
    if (std::ranges::count(pages, page) == 0) pages.push_back(page);
    page->push_back(group);
    // Comes before OnUIShow, so the screens are already ranked when they are shown.
    UpdateCanvasOrder();
    Send(group, [&](UIBehaviour& screen) {
        // An earlier screen of the group may have closed it again already.
        if (!group.IsOpen()) return;
        screen.OnUIShow(args);
        CallByName(screen, "OnUIShowArgs", args);
    });
    return group;
}

UIGroup UIStack::MakeGroup(const Templates& templates) {
    UIGroup group;
    group.state = std::make_shared<UIGroup::State>();
    group.state->stack = this;
    if (createGroupObject) {
        group.state->groupObject = Object::Create("Group", GetObject());
        group.state->groupObject->FillParent();
    }
    for (const Template* screen : templates) {
        Object* object = UIPool::Spawn(*screen);
        if (createGroupObject) object->SetParent(group.state->groupObject);
        // UpdateCanvasOrder relies on every object having a Canvas.
        if (createCanvasPerObject) object->GetOrAdd<Canvas>();
        ForEachBehaviour(object, [&](UIBehaviour& behaviour) { behaviour.ownGroup = group; });
        group.state->objects.emplace_back(object);
    }
    OnUIGroupCreated(group);
    return group;
}

void UIStack::Back(bool destroy) {
    // When a closing screen calls Back itself, its emptied page may still be on top; the page
    // beneath must be revealed before its top group closes.
    if (PopEmptyPages()) RevealTopPage();
    if (pages.empty()) return Log::Warning("没有任何界面可以回退");

    const PageHandle page = pages.back();
    Close(*page, page->back(), destroy);
    // With groups A and B on a page, the first Back closes B and resumes A with false. The second
    // closes A, drops the page and resumes the one beneath with true. If another page came on top
    // during the closing, the empty one is just taken out.
    if (!page->empty()) {
        Send(page->back(), [](UIBehaviour& screen) { screen.OnUIResume(false); });
    } else if (!pages.empty() && pages.back() == page) {
        pages.pop_back();
        RevealTopPage();
    } else {
        std::erase(pages, page);
    }
    UpdateCanvasOrder();
}

void UIStack::BackTo(const UIGroup& group, bool destroy) {
    if (pages.empty()) return Log::Warning("fail");

    const UIGroup target = group;  // The caller's handle may be cleared by a screen that closes.
    bool crossedPage = PopEmptyPages();
    bool closedOnPage = false;
    // A target that is not on the stack is never met, so everything closes.
    while (!pages.empty() && CurrentGroup() != target) {
        const PageHandle page = pages.back();
        Close(*page, page->back(), destroy);
        // True only if the last group closed lay on the target's own page. With pages [A, D] and
        // [B], going back to A closes B, then D, and A resumes first with true for the page, then
        // with false for D.
        closedOnPage = !PopEmptyPages();
        crossedPage |= !closedOnPage;
    }
    if (pages.empty()) return;
    if (crossedPage) RevealTopPage();
    if (closedOnPage) Send(target, [](UIBehaviour& screen) { screen.OnUIResume(false); });
    UpdateCanvasOrder();
}

void UIStack::BackSpecified(const UIGroup& group, bool destroy) {
    if (!group.IsOpen()) return;
    // Only closing the current group brings something to light, so Back handles the resuming; a
    // buried group closes without it.
    if (group == CurrentGroup()) return Back(destroy);

    const auto holder =
        std::ranges::find_if(pages, [&](const PageHandle& page) { return std::ranges::count(*page, group) > 0; });
    if (holder == pages.end()) return;
    const PageHandle page = *holder;
    // Removed before the screens hear of the closing, so they never find an empty page in the
    // middle of the stack.
    if (page->size() == 1) pages.erase(holder);
    Close(*page, group, destroy);
    UpdateCanvasOrder();
}

// The group is taken by value, because erasing it from the page would leave a reference dangling.
void UIStack::Close(UIPage& page, UIGroup group, bool destroy) {
    std::erase(page, group);
    // Marked closed first, so a screen that calls CloseOwnGroup in OnUIClose does nothing.
    group.state->isOpen = false;
    Send(group, &UIBehaviour::OnUIClose);
    for (const Ref<Object>& object : group.Objects()) Despawn(object, destroy);
    // Goes last, once Despawn has moved the objects that are kept out from under it.
    if (group.state->groupObject) group.state->groupObject->Destroy();
}

// The top page is empty while its last group is being told that it closes.
bool UIStack::PopEmptyPages() {
    const size_t count = pages.size();
    while (!pages.empty() && pages.back()->empty()) pages.pop_back();
    return pages.size() < count;
}

void UIStack::RevealTopPage() {
    if (pages.empty()) return;
    // A copy, because a resumed screen may change the page; groups closed on the way are skipped
    // below.
    const UIPage page = *pages.back();
    SetPageActive(page, true);
    for (const UIGroup& group : page) {
        if (group.IsOpen()) Send(group, [](UIBehaviour& screen) { screen.OnUIResume(true); });
    }
}

UIGroup UIStack::CurrentGroup() const {
    return GroupsOnTopPage() > 0 ? pages.back()->back() : UIGroup();
}

std::vector<UIGroup> UIStack::Groups() const {
    std::vector<UIGroup> groups;
    for (const PageHandle& page : pages) groups.insert(groups.end(), page->begin(), page->end());
    return groups;
}

void UIStack::UpdateCanvasOrder() {
    if (!createCanvasPerObject || pages.empty()) return;
    const Canvas* base = GetObject()->GetOrAdd<Canvas>();
    // A canvas without a layer counts its order from the one above it.
    int order = base->layer ? base->order : 0;
    // With an offset of 10 and a base order of 0, a group of two active objects gets 0 and 10, and
    // the next group starts at 20. Hidden objects use up no order.
    for (const UIGroup& group : *pages.back()) {
        if (group.state->groupObject) RankForFocus(*group.state->groupObject, base->layer, order);
        for (const Ref<Object>& object : group.Objects()) {
            if (!object || !object->IsActiveSelf()) continue;
            Canvas* canvas = object->Get<Canvas>();
            canvas->layer = base->layer;
            canvas->order = order;
            order += canvasSortOffset;
        }
    }
}

// The copied handle keeps the group's object list alive, even if a screen clears the caller's.
void UIStack::Send(UIGroup group, const std::function<void(UIBehaviour&)>& notify) {
    for (const Ref<Object>& object : group.Objects()) ForEachBehaviour(object, notify);
}

void UIStack::SetPageActive(UIPage page, bool active) {
    for (const UIGroup& group : page) {
        for (const Ref<Object>& object : group.Objects()) {
            if (object) object->SetActive(active);
        }
    }
}

}  // namespace framework
