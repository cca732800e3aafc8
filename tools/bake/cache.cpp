/*
 * Hashes content with SHA-256 and writes the first 16 of its 32 bytes as lowercase hexadecimal
 * digits.
 */
#include "cache.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace bake {

std::string Digest(std::string_view content) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(content.data()), content.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + 16, ""));
}

}  // namespace bake
