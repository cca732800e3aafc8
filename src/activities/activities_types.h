// Makes this folder's components known to templates.
#pragma once

namespace activities {

void RegisterTypes();

}  // namespace activities
