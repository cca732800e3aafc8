// How text travels in addresses and request bodies.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Escapes every byte except letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

// "name=value&name=value", for a form body or a query.
std::string EncodeForm(const FormFields& fields);

// DEFLATE with no header and no checksum.
std::string RawDeflate(std::string_view bytes);

}  // namespace engine
