// Makes this folder's components known to templates.
#pragma once

namespace match3 {

void RegisterTypes();

}  // namespace match3
