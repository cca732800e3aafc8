/*
 * Checks the encrypted preferences from both sides: through their typed getters and setters, and
 * through the raw store beneath them. Values are kept as text, so what a getter returns depends on
 * whether that text parses as its type. Damaged entries and records with slots of their own go
 * through Utils, which stores JSON in the same preferences.
 */
#include "framework/storage/encrypted_prefs.h"

#include "engine/storage/preferences.h"
#include "framework/common/utils.h"
#include "framework/storage/cipher_util.h"
#include "support/engine_fixture.h"

namespace framework {
namespace {

using PrefsTest = support::EngineFixture;

TEST_F(PrefsTest, AnEntryCanBeReadWithOpensslAlone) {
    EncryptedPrefs::SetString("lang", "zht");
    const std::string stored = running->Prefs().GetString("7572559ca86e781ba8fe8073a0b725c6");
    const auto hex = [](std::string_view text) { return fmt::format("{:02x}", fmt::join(text, "")); };
    const KeyAsset& asset = AESKey::Default();
    // The cipher text is Base64, hence -a. With -nopad the padding stays in the output, so tr
    // removes the zero bytes before grep compares the whole line; its exit status is the result of
    // the pipeline.
    const std::string command =
        fmt::format("echo {} | openssl enc -d -aes-{}-cbc -a -nopad -K {} -iv {} | tr -d '\\0' | grep -qx zht", stored,
                    asset.key.size() * 8, hex(asset.key), hex(asset.iv));
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(PrefsTest, ValuesAreTextAndWhatDoesNotParseGivesTheDefault) {
    int writes = 0;
    EncryptedPrefs::OnWritten().Add(Unowned(), [&] { ++writes; });
    EncryptedPrefs::SetLong("big", 3'000'000'000);
    EncryptedPrefs::SetBool("flag", false);
    EncryptedPrefs::SetFloat("real", 1e10f);
    EncryptedPrefs::SetString("empty", "");
    EXPECT_EQ(writes, 4);

    EXPECT_EQ(EncryptedPrefs::GetDouble("big"), 3e9);
    // 3000000000 does not fit an int, so the default 7 comes back although the same entry reads
    // well as a double.
    EXPECT_EQ(EncryptedPrefs::GetInt("big", 7), 7);
    EXPECT_TRUE(EncryptedPrefs::GetBool("big", true));
    EXPECT_EQ(EncryptedPrefs::GetString("flag"), "False");
    EXPECT_FALSE(EncryptedPrefs::GetBool("flag", true));
    EXPECT_EQ(EncryptedPrefs::GetString("real"), "1E+10");
    // A stored empty text counts as no value and gives the default.
    EXPECT_EQ(EncryptedPrefs::GetString("empty", "default"), "default");
}

TEST_F(PrefsTest, ADamagedEntryIsKeptAsideAndReadsAsMissing) {
    const std::string name = MD5Util::GetMD5("CommonInfo");
    // Each case fails one step later: no Base64, then too few bytes for a cipher block, then
    // proper cipher text around JSON that breaks off. The numbered suffixes show that an earlier
    // damaged copy is not overwritten.
    const std::pair<std::string, std::string> cases[] = {
        {"not Base64!", ".damaged"}, {"c2hvcnQ=", ".damaged2"}, {AESUtil::DefaultEncrypt(R"({"Level":)"), ".damaged3"}};
    for (const auto& [damaged, suffix] : cases) {
        running->Prefs().SetString(name, damaged);
        EXPECT_EQ(Utils::GetJson("CommonInfo").ToString(), "{}");
        ExpectError("\"CommonInfo\" is damaged");
        EXPECT_EQ(running->Prefs().GetString(name + suffix), damaged);
        EXPECT_FALSE(EncryptedPrefs::Has("CommonInfo"));
    }
}

TEST_F(PrefsTest, ADownloadCannotReplaceTheKey) {
    const std::string planted = "0123456789abcdef";
    // Mounts a readable key file under the key's resource name; the default key must not be taken
    // from it.
    Assets::Mount({{"resources/AESKey.txt", JObject{{"key", planted}, {"iv", planted}}.ToString()}});
    EXPECT_NE(AESKey::Default().key, planted);
}

TEST_F(PrefsTest, ARecordHasASlotOfItsOwn) {
    struct Room : IInfo {
        std::string_view InfoType() const override { return "UI.RoomInfo"; }
        int InfoId() const override { return 101; }
        void SaveInfo() override { Utils::SaveInfoJson(*this, JObject{{"Name", "卧室"}}); }
    } room;
    room.SaveInfo();
    // The slot's name is the type, an underscore and the id, so records of one type with different
    // ids stay apart.
    EXPECT_EQ(EncryptedPrefs::GetString("UI.RoomInfo_101"), R"({"Name":"\u5367\u5BA4"})");
    EXPECT_EQ(Utils::GetInfoJson(room)["Name"].AsString(), "卧室");
}

}  // namespace
}  // namespace framework
