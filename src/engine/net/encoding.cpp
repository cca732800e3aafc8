/*
 * Prepares data for web requests: EncodeForm joins names and values that PercentEncode has
 * escaped, and RawDeflate packs bytes in memory with zlib.
 */
#include "engine/net/encoding.h"

#include <fmt/format.h>

#define ZLIB_CONST
#include <zlib.h>

#include <new>

namespace engine {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            encoded += c;
        } else {
            // A char may be signed, and the cast keeps the byte C3 from being printed as a
            // negative number: "é" in UTF-8 becomes "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string EncodeForm(const FormFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        // Even an empty field adds "=", so form is empty only before the first one. The fields a =
        // "1 2" and b = "&" give "a=1%202&b=%26".
        if (!form.empty()) form += '&';
        form += PercentEncode(name) + '=' + PercentEncode(value);
    }
    return form;
}

std::string RawDeflate(std::string_view bytes) {
    // Negative window bits are how zlib is asked for bare DEFLATE data.
    constexpr int NoWrapper = -MAX_WBITS;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, NoWrapper, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    // The bound is an upper limit that depends on the stream's settings, so it is asked for after
    // deflateInit2; total_out later gives the true size.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    // This can point to const bytes because ZLIB_CONST is defined before zlib.h is included.
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);  // With room for the bound, one call always finishes.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

}  // namespace engine
