// The storage behind a JToken. Private to this folder.
#pragma once

#include <map>

#include "framework/json/json.h"

namespace framework {

struct JNode {
    JType type = JType::None;
    std::string name;
    JValue value;
    std::vector<JToken> children;
    std::map<std::string, std::size_t, std::less<>> positions;  // Of an object's members in `children`.
};

}  // namespace framework
