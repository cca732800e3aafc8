#include "client/client_types.h"

#include "engine/assets/type.h"

namespace client {

void RegisterTypes() {}

}  // namespace client
