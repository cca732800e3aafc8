// Makes the framework's components known to templates.
#pragma once

namespace framework {

void RegisterTypes();

}  // namespace framework
