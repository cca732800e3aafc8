// Makes this folder's components known to templates.
#pragma once

namespace home {

void RegisterTypes();

}  // namespace home
