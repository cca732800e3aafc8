#include "framework/storage/encrypted_prefs.h"

#include "engine/core/per_run.h"
#include "engine/storage/preferences.h"
#include "engine/system/engine.h"
#include "engine/text/utf8.h"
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

// Values are text: anything else did not come out of the cipher as it went in.
bool IsText(std::string_view text) {
    const auto isControl = [](char letter) {
        return static_cast<unsigned char>(letter) < ' ' && letter != '\t' && letter != '\n' && letter != '\r';
    };
    return utf8::IsWellFormed(text) && std::ranges::none_of(text, isControl);
}

std::optional<std::string> Decipher(const std::string& stored) {
    try {
        std::string text = AESUtil::DefaultDecrypt(stored);
        if (IsText(text)) return text;
    } catch (const CipherError&) {
        // If the fault lies with our key, this throws in turn and spares the entry.
        AESUtil::DefaultEncrypt("key");
    }
    return std::nullopt;
}

// Ours are digests; the engine keeps a few plain entries of its own.
bool IsEntryName(std::string_view name) {
    constexpr std::size_t DigestLength = 32;
    return name.size() == DigestLength && std::ranges::all_of(name, [](char letter) {
               return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f');
           });
}

// A damaged entry is kept under another name, so that support can still look at it.
void SetAside(const std::string& name, std::string_view key, bool restored) {
    std::string aside = name + ".damaged";
    for (int copy = 2; Store().Has(aside); ++copy) aside = fmt::format("{}.damaged{}", name, copy);
    Store().SetString(aside, Store().GetString(name));
    Store().Delete(name);
    Store().ReportDamage(restored);
    Log::Error("The saved entry \"{}\" is damaged; it was kept as {}{}", key, aside,
               restored ? ", and taken from the copy of the last good start" : "");
}

// Takes a damaged entry from the copy of the last good start, where it is sound there.
std::optional<std::string> Restore(const std::string& name, std::string_view key,
                                   const std::function<bool(std::string_view)>& isSound) {
    const std::string copy = Store().SafetyCopyString(name);
    std::optional<std::string> earlier = copy.empty() ? std::nullopt : Decipher(copy);
    if (earlier && !isSound(*earlier)) earlier.reset();
    SetAside(name, key, earlier.has_value());
    if (earlier) Store().SetString(name, copy);
    return earlier;
}

bool IsAnyText(std::string_view) {
    return true;
}

// Numbers and flags are written by the typed setters alone: a text that is none of them is damaged.
bool IsTyped(std::string_view text) {
    return ParseLong(text) || ParseDouble(text) || ParseBool(text);
}

}  // namespace

void EncryptedPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(MD5Util::GetMD5(key), AESUtil::DefaultEncrypt(value));
    OnWritten()();
}

std::string EncryptedPrefs::GetString(std::string_view key, std::string_view opt) {
    std::string text = GetChecked(key, IsAnyText);
    return text.empty() ? std::string(opt) : text;
}

std::string EncryptedPrefs::GetChecked(std::string_view key, const std::function<bool(std::string_view)>& isSound) {
    const std::string name = MD5Util::GetMD5(key);
    const std::string stored = Store().GetString(name);
    if (stored.empty()) return {};
    if (std::optional<std::string> text = Decipher(stored); text && isSound(*text)) return *std::move(text);
    return Restore(name, key, isSound).value_or("");
}

void EncryptedPrefs::CheckAll() {
    for (const std::string& name : Store().Names()) {
        if (!IsEntryName(name)) continue;
        const std::string stored = Store().GetString(name);
        if (!stored.empty() && !Decipher(stored)) Restore(name, name, IsAnyText);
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
    return ParseInt(GetChecked(key, IsTyped)).value_or(opt);
}
std::int64_t EncryptedPrefs::GetLong(std::string_view key, std::int64_t opt) {
    return ParseLong(GetChecked(key, IsTyped)).value_or(opt);
}
float EncryptedPrefs::GetFloat(std::string_view key, float opt) {
    return ParseFloat(GetChecked(key, IsTyped)).value_or(opt);
}
double EncryptedPrefs::GetDouble(std::string_view key, double opt) {
    return ParseDouble(GetChecked(key, IsTyped)).value_or(opt);
}
bool EncryptedPrefs::GetBool(std::string_view key, bool opt) {
    return ParseBool(GetChecked(key, IsTyped)).value_or(opt);
}

bool EncryptedPrefs::Has(std::string_view key) {
    return Store().Has(MD5Util::GetMD5(key));
}

Event<>& EncryptedPrefs::OnWritten() {
    return PerRun<WriteNotice>().event;
}

}  // namespace framework
