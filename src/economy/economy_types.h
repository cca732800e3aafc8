// Makes this folder's components known to templates.
#pragma once

namespace economy {

void RegisterTypes();

}  // namespace economy
