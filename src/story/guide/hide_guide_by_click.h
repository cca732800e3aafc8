// Ends a guide step that has no control to press, when its own overlay is tapped.
#pragma once

#include "story/guide/guides.h"

namespace story {

class HideGuideByClick : public engine::Component {
public:
    static void Describe(engine::Type<HideGuideByClick>& type);

    void OnClick();

private:
    GuideType guide = GuideType::None;
    int step = 0;
    // No screen would show the following step, so this does.
    bool nextStep = false;
    float nextWait = Guides::GuideWait;
};

}  // namespace story
