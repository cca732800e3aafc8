// Makes this folder's components known to templates, and its screens to its rules.
#pragma once

namespace activities {

void RegisterTypes();

}  // namespace activities
