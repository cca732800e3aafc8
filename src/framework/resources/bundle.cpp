/*
 * Splits a bundle at its first line feed into a JSON header and raw bytes, then cuts those bytes
 * into files by the sizes in the header.
 */
#include "framework/resources/bundle.h"

#include "framework/json/json.h"

namespace framework {

Bundle Bundle::Parse(std::string_view bytes) {
    const size_t lineEnd = bytes.find('\n');
    if (lineEnd == std::string_view::npos) throw std::runtime_error("it has no list of contents");
    const JToken contents = JToken::Parse(bytes.substr(0, lineEnd));
    bytes.remove_prefix(lineEnd + 1);

    Bundle bundle{.assets = contents["Assets"].AsArray().ToList(&JToken::AsString)};
    for (const JToken& file : contents["Files"].AsObject()) {
        const std::int64_t size = file.AsLong();
        // substr would quietly shorten a size beyond the remaining bytes, and a negative one would
        // turn into a huge unsigned count.
        if (size < 0 || size > std::ssize(bytes)) throw std::runtime_error("it is cut short");
        bundle.files.emplace(file.Name(), bytes.substr(0, size));
        bytes.remove_prefix(size);
    }
    return bundle;
}

}  // namespace framework
