// A line of the narrator's, typed over the dimmed room.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Text;
}

namespace story {

class AsideAction;

class AsidePlot : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<AsidePlot>& type);
    static void Show(const AsideAction& step, engine::Action next);

    void OnTap();

private:
    void OnUIShowArgs(const AsideAction* step, engine::Action next);

    engine::Ref<engine::Text> contentText;
    engine::Action nextAction;
};

}  // namespace story
