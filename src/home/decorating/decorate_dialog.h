// The shop of the room that is shown: a tab for each kind of furniture and of movable decoration.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"
#include "home/houses/room_info.h"

namespace engine {
class Image;
}

namespace framework {
class SimpleScroller;
}

namespace home {

class RoomProgress;

class DecorateTab : public Component {
public:
    using Click = std::function<void(DecorateTab&)>;

    static void Describe(Type<DecorateTab>& type);

    void SetTab(home::DecorateType type, Click click);
    home::DecorateType DecorateType() const { return kind; }
    void SetSelected(bool selected);

private:
    void OnClick() { clickEvent(*this); }

    Ref<Image> icon;
    // The selected tab's plate.
    Ref<Object> selectObj;
    home::DecorateType kind{};
    Click clickEvent;
};

class DecorateDialog : public SingleUiBehaviour<DecorateDialog> {
public:
    static void Describe(Type<DecorateDialog>& type);

    // Opens at that decoration, or at the first tab. A dialog that is open only turns to it.
    static void Show(BaseDecorate* selectDecorate = nullptr);

    void RefreshScroller();

private:
    void OnUIShowArgs(BaseDecorate* selectDecorate);
    void OnUIClose() override;
    void SetUpTabs();
    void OnSwitchTab(const BaseDecorate* selectDecorate);
    void SelectTab(const DecorateTab& selected, const BaseDecorate* scrollTo);

    Ref<Object> fixedParent, freeParent, noContentTip;
    Ref<SimpleScroller> decorateScroller;
    Ref<RoomProgress> progress;

    std::vector<Ref<DecorateTab>> allTabs;
    RoomInfo* room = nullptr;
};

}  // namespace home
