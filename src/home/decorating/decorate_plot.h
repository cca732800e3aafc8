// The story lets the player try each variant of a piece of furniture in the room, and keep one for nothing.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"
#include "home/decorations/fixed_decorate.h"

namespace engine {
class Image;
}

namespace home {

class DecoratePlotItem : public Component {
public:
    static void Describe(Type<DecoratePlotItem>& type);

    void SetDecorate(const FixedDecorateItem& info, Action click);
    void SetSelect(bool select);

private:
    void OnClick() { clickEvent(); }

    Ref<Image> iconImg;
    Ref<Object> bgObj, selectBgObj;
    Action clickEvent;
};

// It has no way out but its OK button: the story waits for the choice.
class DecoratePlot : public UIBehaviour {
public:
    static void Describe(Type<DecoratePlot>& type);

    static void Show(FixedDecorate& info, Action nextAction);

private:
    void OnUIShowArgs(FixedDecorate* info, Action next);
    void OnDecorateClick(int index);
    void OnOkClick();

    FixedDecorate* slot = nullptr;
    Action nextAction;
    std::vector<Ref<DecoratePlotItem>> cells;
    int selectIndex = 0;
};

}  // namespace home
