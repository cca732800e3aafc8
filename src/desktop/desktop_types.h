// Makes this folder's components known to templates.
#pragma once

namespace desktop {

void RegisterTypes();

}  // namespace desktop
