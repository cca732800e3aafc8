// Makes this folder's components known to templates.
#pragma once

namespace story {

void RegisterTypes();

}  // namespace story
