#include "match3/match3_types.h"

#include "engine/assets/type.h"
#include "match3/page/screen_types.h"

namespace match3 {

void RegisterTypes() {
    RegisterScreenTypes();
}

}  // namespace match3
