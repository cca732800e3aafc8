// A downloaded file that replaces a resource. Its first line is JSON; the bytes of the files follow in that order:
//
//     {"Assets":["Shop"],"Files":{"templates/UI/Shop.xml":812}}
#pragma once

#include <string>
#include <vector>

#include "engine/core/strings.h"
#include "framework/common/uses_engine.h"

namespace framework {

struct Bundle {
    // Throws std::runtime_error when the bytes are not a whole bundle.
    static Bundle Parse(std::string_view bytes);

    // The last parts of the resource paths that it serves.
    std::vector<std::string> assets;
    // By their path in the baked data folder.
    StringMap<std::string> files;
};

}  // namespace framework
