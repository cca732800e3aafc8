#include "home/home_types.h"

#include "engine/assets/type.h"

namespace home {

void RegisterTypes() {}

}  // namespace home
