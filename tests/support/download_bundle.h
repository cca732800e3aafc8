// Downloads as the update server packs them: a line that lists the resources and the sizes of the files, then the
// files one after another.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/strings.h"
#include "framework/json/json.h"

namespace support {

inline std::string BundleOf(std::string_view asset, const engine::StringMap<std::string>& files) {
    framework::JObject sizes;
    std::string bytes;
    for (const auto& [file, content] : files) {
        sizes.Set(file, std::ssize(content));
        bytes += content;
    }
    return framework::JObject{{"Assets", framework::JArray{asset}}, {"Files", sizes}}.ToString() + "\n" + bytes;
}

inline std::string TableBundle(std::string_view table, const std::string& content) {
    return BundleOf(table, {{fmt::format("resources/{}.txt", table), content}});
}

}  // namespace support
