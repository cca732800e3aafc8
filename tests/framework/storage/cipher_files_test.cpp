/*
 * Writes files through the AES and DES helpers and compares the raw bytes on disk with what the
 * ciphers give directly, then reads them back. Failures must come as exceptions, with a type that
 * tells bad cipher text from a file that cannot be read or written.
 */
#include "framework/storage/cipher_files.h"

#include "engine/storage/files.h"
#include "support/engine_fixture.h"
#include "support/temporary_folder.h"

namespace framework {
namespace {

using CipherFilesTest = support::EngineFixture;

TEST_F(CipherFilesTest, FilesHoldCipherTextAndFailuresAreNotSilent) {
    const support::TemporaryFolder folder;
    const std::string aes = "0123456789abcdef", des = "01234567", text = "猫 biscuits";

    AESFileUtil::WriteAllText(folder / "aes", text, aes, aes);
    EXPECT_EQ(ReadFile(folder / "aes"), AESUtil::Encrypt(text, aes, aes));
    EXPECT_EQ(AESFileUtil::ReadAllText(folder / "aes", aes, aes), text);

    DESFileUtil::WriteAllBytes(folder / "raw", text, des, des);
    // The text is 12 bytes long, 3 for 猫 and 9 for the rest, and is padded to two blocks of 8.
    EXPECT_EQ(ReadFile(folder / "raw")->size(), 16u) << "two blocks, and no Base64";
    EXPECT_EQ(DESFileUtil::ReadAllBytes(folder / "raw", des, des), text);

    ASSERT_TRUE(WriteFile(folder / "plain", text));
    DESFileUtil::DefaultEncrypt(folder / "plain", folder / "secret");
    DESFileUtil::DefaultDecrypt(folder / "secret", folder / "again");
    EXPECT_EQ(ReadFile(folder / "secret"), DESUtil::DefaultEncrypt(text));
    EXPECT_EQ(ReadFile(folder / "again"), text);

    EXPECT_THROW(DESFileUtil::DefaultRead(folder / "missing"), std::runtime_error);
    EXPECT_THROW(DESFileUtil::DefaultRead(folder / "plain"), CipherError);
    // "plain" is a file, so nothing can be created below it.
    EXPECT_THROW(DESFileUtil::DefaultWrite(folder / "plain" / "below", text), std::runtime_error);
}

}  // namespace
}  // namespace framework
