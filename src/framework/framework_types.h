// Makes the framework's components known to templates.
#pragma once

namespace framework {

void RegisterFrameworkTypes();

}  // namespace framework
