#include "match3/match3_types.h"

#include "engine/assets/type.h"

namespace match3 {

void RegisterTypes() {}

}  // namespace match3
