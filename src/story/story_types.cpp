#include "story/story_types.h"

#include "engine/assets/type.h"
#include "story/home_screen/main_board.h"

namespace story {

using engine::Types;

void RegisterTypes() {
    Types::Register<MainBoard>("MainBoard");
}

}  // namespace story
