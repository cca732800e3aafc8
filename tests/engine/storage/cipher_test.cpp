/*
 * Checks the cipher helpers against fixed texts and against their own inverse: AES at three key
 * sizes, DES, and an MD5 digest. Encrypted bytes pass through Base64 so that they can be compared
 * as literals. Wrong key or IV lengths, broken blocks and malformed Base64 must end in
 * CipherError.
 */
#include "engine/storage/cipher.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Thirty-two bytes, so that a prefix of 16, 24 or 32 serves as the key for the three AES sizes.
constexpr std::string_view Key = "0123456789abcdefghijklmnopqrstuv";
constexpr std::string_view Iv = "ABCDEFGHIJKLMNOP";

// The expected texts come from the openssl command.
TEST(Cipher, AesFillsWithZerosAtEveryKeySize) {
    const std::pair<size_t, std::string_view> cases[] = {
        {16, "OgOAbunteeKGwNx5/M7ymA=="},
        {24, "8jdNVHROZSzs4TN+kZKlOg=="},
        {32, "hylaeYsnlImWQPIQ2vXQxg=="},
    };
    for (const auto& [size, expected] : cases) {
        EXPECT_EQ(Base64Encode(AesEncrypt("biscuit", Key.substr(0, size), Iv)), expected);
        EXPECT_EQ(AesDecrypt(Base64Decode(expected), Key.substr(0, size), Iv), "biscuit");
    }
    // Exactly one full block, and zero filling adds no second one.
    EXPECT_EQ(AesEncrypt("sixteen letters!", Key, Iv).size(), 16u);
    EXPECT_EQ(AesEncrypt("", Key, Iv), "");
    EXPECT_EQ(AesDecrypt("", Key, Iv), "");
}

TEST(Cipher, DesAndMd5MatchKnownValues) {
    constexpr std::string_view Expected = "7lMZur4mSJ6oVqI5FzGjpg==";
    // Eight bytes fill a DES block, yet the expected text decodes to 16: unlike AES above, DES
    // adds a whole block of padding here.
    EXPECT_EQ(Base64Encode(DesEncrypt("biscuits", "01234567", "ABCDEFGH")), Expected);
    EXPECT_EQ(DesDecrypt(Base64Decode(std::string(Expected) + "\r\n"), "01234567", "ABCDEFGH"), "biscuits");
    EXPECT_EQ(Md5Hex("lang"), "7572559ca86e781ba8fe8073a0b725c6");
}

TEST(Cipher, RefusesBadKeysAndDamagedInput) {
    EXPECT_THROW(AesEncrypt("a", "short", Iv), CipherError);
    EXPECT_THROW(AesEncrypt("a", Key, "short"), CipherError);
    EXPECT_THROW(AesDecrypt("not a whole block", Key, Iv), CipherError);
    EXPECT_THROW(DesDecrypt("odd", "01234567", "ABCDEFGH"), CipherError);
    for (const char* text : {"QQ=", "Q", "Q===", "QQ==QQ==", "QU*D", "===="}) {
        EXPECT_THROW(Base64Decode(text), CipherError) << text;
    }
}

}  // namespace
}  // namespace engine
