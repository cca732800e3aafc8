// Makes this folder's components known to templates.
#pragma once

namespace client {

void RegisterTypes();

}  // namespace client
