// The choice of language: one button for each.
#pragma once

#include "framework/text/localization.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace client {

class LangDialog : public framework::UIBehaviour {
public:
    static void Show();
};

// The current language's button is the one in colour, and the only one that cannot be pressed.
class LangItem : public engine::Component {
public:
    static void Describe(engine::Type<LangItem>& type);

private:
    void OnCreate() override;
    void OnClick();

    framework::LanguageEnum lang = framework::LanguageEnum::en;
    engine::Ref<engine::Object> currentMark;
};

}  // namespace client
