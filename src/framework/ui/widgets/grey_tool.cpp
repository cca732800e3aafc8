#include "framework/ui/widgets/grey_tool.h"

#include "engine/scene/object.h"
#include "engine/text/text.h"

namespace framework {

void GreyTool::SetChildGrey(const Object* object, bool grey) {
    for (Drawable* drawable : object->GetAllInChildren<Drawable>(Search::IncludeInactive)) drawable->grey = grey;
}

void GreyTool::SetBtnDisableGrey(Button* button, bool enable) {
    button->interactable = enable;
    for (Drawable* drawable : button->GetObject()->GetAllInChildren<Drawable>(Search::IncludeInactive)) {
        // A label's outline is in the button's own colour, and has to fade with it.
        const auto* text = dynamic_cast<const Text*>(drawable);
        if (!text || text->outline > 0) drawable->grey = !enable;
    }
}

}  // namespace framework
