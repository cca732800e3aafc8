// The marker over the control that has the focus.
#pragma once

#include "framework/common/singleton.h"

namespace framework {

class FocusItem;

class FocusFinger : public Singleton<FocusFinger> {
public:
    static void Describe(Type<FocusFinger>& type);

    void Follow(FocusItem* control);

private:
    void OnLateUpdate() override;
    void FitFrame(float glide);

    Ref<Object> traContent;
    // Optional; it is laid around the control.
    Ref<Object> frame;
    Ref<FocusItem> item;
};

}  // namespace framework
