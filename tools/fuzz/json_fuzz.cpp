// Feeds the JSON reader arbitrary bytes. Whatever it accepts must be written as text that it accepts again.
#include <cstdint>
#include <cstdlib>

#include "framework/json/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using framework::JToken;
    const JToken tree = JToken::OptParse({reinterpret_cast<const char*>(data), size});
    if (tree.IsNone()) return 0;

    const JToken compact = JToken::Parse(tree.Copy().ToString());
    const JToken pretty = JToken::Parse(tree.ToFormatString());
    if (compact.ToString() != pretty.ToString()) std::abort();
    return 0;
}
