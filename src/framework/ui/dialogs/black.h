// The dark cover out of which pages fade.
#pragma once

#include "engine/tween/tween.h"
#include "framework/common/singleton.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace framework {

class Black : public Singleton<Black> {
public:
    static void Describe(Type<Black>& type);
    static void FadeIn(float duration, Action onEnd = {});

private:
    void OnCreate() override;

    Ref<AlphaGroup> canvasGroup;
    Sequence sequence;
};

// On a page's root: fades it in when it opens and when the page above it closes.
class UIFadeIn : public UIBehaviour {
public:
    static void Describe(Type<UIFadeIn>& type);

    void OnUIShow(UIArgs args) override;
    void OnUIResume(bool fromCover) override;

private:
    bool onlyOnResume = false;
};

}  // namespace framework
