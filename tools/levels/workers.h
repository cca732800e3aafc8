// Shares out work on levels over all cores. A process can have only one engine, so the workers are processes.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace levels {

// Calls `work` for each level, in a worker with a running engine, shows the progress and gives what each call returned.
// Throws std::runtime_error when a call throws or a worker dies.
std::map<int, std::string> ForEachLevel(std::string_view doing, const std::vector<int>& levels,
                                        const std::function<std::string(int)>& work);

}  // namespace levels
