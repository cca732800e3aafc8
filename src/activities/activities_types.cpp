#include "activities/activities_types.h"

#include "engine/assets/type.h"

namespace activities {

void RegisterTypes() {}

}  // namespace activities
