#include "framework/storage/encrypted_prefs.h"

#include "engine/core/per_run.h"
#include "engine/storage/preferences.h"
#include "engine/system/engine.h"
#include "framework/common/number_text.h"
#include "framework/storage/cipher_util.h"

namespace framework {
namespace {

struct WriteNotice {
    Event<> event;
};

Preferences& Store() {
    return Engine::Get().Prefs();
}

}  // namespace

void EncryptedPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(MD5Util::GetMD5(key), AESUtil::DefaultEncrypt(value));
    OnWritten()();
}

std::string EncryptedPrefs::GetString(std::string_view key, std::string_view opt) {
    const std::string stored = Store().GetString(MD5Util::GetMD5(key));
    if (stored.empty()) return std::string(opt);
    try {
        return AESUtil::DefaultDecrypt(stored);
    } catch (const CipherError&) {
        // If the fault lies with our key, this throws in turn and spares the entry.
        AESUtil::DefaultEncrypt(key);
        SetAside(key);
        return std::string(opt);
    }
}

void EncryptedPrefs::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}
void EncryptedPrefs::SetLong(std::string_view key, std::int64_t value) {
    SetString(key, std::to_string(value));
}
void EncryptedPrefs::SetFloat(std::string_view key, float value) {
    SetString(key, NumberText(value));
}
void EncryptedPrefs::SetDouble(std::string_view key, double value) {
    SetString(key, NumberText(value));
}
void EncryptedPrefs::SetBool(std::string_view key, bool value) {
    SetString(key, BoolText(value));
}

int EncryptedPrefs::GetInt(std::string_view key, int opt) {
    return ParseInt(GetString(key)).value_or(opt);
}
std::int64_t EncryptedPrefs::GetLong(std::string_view key, std::int64_t opt) {
    return ParseLong(GetString(key)).value_or(opt);
}
float EncryptedPrefs::GetFloat(std::string_view key, float opt) {
    return ParseFloat(GetString(key)).value_or(opt);
}
double EncryptedPrefs::GetDouble(std::string_view key, double opt) {
    return ParseDouble(GetString(key)).value_or(opt);
}
bool EncryptedPrefs::GetBool(std::string_view key, bool opt) {
    return ParseBool(GetString(key)).value_or(opt);
}

bool EncryptedPrefs::Has(std::string_view key) {
    return Store().Has(MD5Util::GetMD5(key));
}

void EncryptedPrefs::SetAside(std::string_view key) {
    const std::string name = MD5Util::GetMD5(key);
    std::string aside = name + ".damaged";
    for (int copy = 2; Store().Has(aside); ++copy) aside = fmt::format("{}.damaged{}", name, copy);
    Store().SetString(aside, Store().GetString(name));
    Store().Delete(name);
    Log::Error("The saved entry \"{}\" is damaged; it was kept as {}", key, aside);
}

Event<>& EncryptedPrefs::OnWritten() {
    return PerRun<WriteNotice>().event;
}

}  // namespace framework
