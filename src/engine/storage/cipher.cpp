/*
 * Wraps OpenSSL's EVP calls for AES-CBC, DES-CBC, MD5 and Base64. The four cipher functions end in
 * Run, which handles a whole message with a context of its own, so nothing is kept between calls.
 * The AES pair fills and strips zeros here, while the DES pair leaves padding to the library.
 * Failures come out as CipherError.
 */
#include "engine/storage/cipher.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <memory>

namespace engine {
namespace {

constexpr std::size_t AesBlockSize = 16;
constexpr std::size_t DesKeySize = 8;

enum class Direction { Decrypt, Encrypt };
enum class Padding { None, Pkcs7 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// The key's length must already fit the cipher, because the library gets a bare pointer and reads
// as many bytes as the cipher needs. AesFor and RunDes see to that.
std::string Run(const EVP_CIPHER* cipher, Direction direction, Padding padding, std::string_view input,
                std::string_view key, std::string_view iv) {
    if (std::ssize(iv) != EVP_CIPHER_get_iv_length(cipher)) throw CipherError("The IV is not one block long");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding can make the output longer than the input: 8 bytes under DES give a body of 8 and a
    // tail of 8. The spare room is cut off at the end.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // The chain stops at the first failure, a null context included. The final call also fails
    // when unpadded input is not whole blocks, or when deciphered PKCS #7 padding is wrong.
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), direction == Direction::Encrypt) &&
        EVP_CIPHER_CTX_set_padding(context.get(), padding == Padding::Pkcs7) &&
        EVP_CipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), WritableBytes(output) + body, &tail);
    if (!done) throw CipherError("The cipher text is damaged");
    output.resize(body + tail);
    return output;
}

const EVP_CIPHER* AesFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw CipherError("An AES key has 16, 24 or 32 bytes");
    }
}

// Triple DES with three equal keys is single DES, and needs no legacy provider.
std::string RunDes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    if (key.size() != DesKeySize) throw CipherError("A DES key has 8 bytes");
    // The middle pass of triple DES undoes the first when the keys are equal. The 8 bytes are
    // repeated to make the 24 that this cipher reads.
    return Run(EVP_des_ede3_cbc(), direction, Padding::Pkcs7, input, fmt::format("{0}{0}{0}", key), iv);
}

}  // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    std::string filled(plain);
    // Rounds up to whole blocks: 5 bytes become 16, while 16 stay 16 and gain no extra block.
    filled.resize((plain.size() + AesBlockSize - 1) / AesBlockSize * AesBlockSize, '\0');
    return Run(AesFor(key), Direction::Encrypt, Padding::None, filled, key, iv);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    std::string plain = Run(AesFor(key), Direction::Decrypt, Padding::None, cipher, key, iv);
    // For text of nothing but zeros the search gives npos, and adding 1 wraps it to 0, so
    // everything is erased.
    plain.erase(plain.find_last_not_of('\0') + 1);
    return plain;
}

// PKCS #7 adds 1 to 8 bytes, so zeros at the end of the plain text survive, unlike with AES.
std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunDes(Direction::Encrypt, plain, key, iv);
}

std::string DesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunDes(Direction::Decrypt, cipher, key, iv);
}

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw CipherError("MD5 is not available on this system");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Base64Encode(std::string_view bytes) {
    // Four characters for every three bytes begun, and one for the terminator the library writes
    // but does not count: 4 bytes need 9 and return 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string Base64Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library reads "=" as a zero digit wherever it stands, so the fill is checked and cut off here.
    const std::size_t body = digits.find_last_not_of('=') + 1;
    const std::size_t fill = digits.size() - body;
    std::string bytes(digits.size(), '\0');
    const int size = EVP_DecodeBlock(WritableBytes(bytes), Bytes(digits), static_cast<int>(digits.size()));
    // A failed decode gives -1, which is below any fill, hence the signed comparison. With no "="
    // the search gives npos, which is never below body. Four digits ending in "==" decode to 3
    // bytes, of which 1 is kept.
    if (size < static_cast<int>(fill) || fill > 2 || digits.find('=') < body) {
        throw CipherError("The text is not Base64");
    }
    bytes.resize(size - fill);
    return bytes;
}

}  // namespace engine
