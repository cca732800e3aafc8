/*
 * Couples reading and writing whole files with the ciphers. A read loads the entire file and then
 * deciphers it; a write enciphers the entire content first, so a cipher that throws leaves the
 * target file untouched. Read and Write turn a failed file call into an exception, so the methods
 * that use them need no checks of their own.
 */
#include "framework/storage/cipher_files.h"

#include "engine/storage/files.h"

namespace framework {
namespace {

std::string Read(const std::filesystem::path& path) {
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) throw std::runtime_error("Cannot read " + path.string());
    return *std::move(bytes);
}

void Write(const std::filesystem::path& path, std::string_view bytes) {
    if (!WriteFile(path, bytes)) throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace

std::string AESFileUtil::ReadAllText(Path path, Text key, Text iv) {
    return AESUtil::Decrypt(Read(path), key, iv);
}
void AESFileUtil::WriteAllText(Path path, Text text, Text key, Text iv) {
    Write(path, AESUtil::Encrypt(text, key, iv));
}

std::string DESFileUtil::ReadAllText(Path path, Text key, Text iv) {
    return DESUtil::Decrypt(Read(path), key, iv);
}
void DESFileUtil::WriteAllText(Path path, Text text, Text key, Text iv) {
    Write(path, DESUtil::Encrypt(text, key, iv));
}
// No Base64 here, unlike ReadAllText: a file has to be read by the partner of the method that
// wrote it.
std::string DESFileUtil::ReadAllBytes(Path path, Text key, Text iv) {
    return DesDecrypt(Read(path), key, iv);
}
void DESFileUtil::WriteAllBytes(Path path, Text bytes, Text key, Text iv) {
    Write(path, DesEncrypt(bytes, key, iv));
}

std::string DESFileUtil::DefaultRead(Path path) {
    return DESUtil::DefaultDecrypt(Read(path));
}
void DESFileUtil::DefaultWrite(Path path, Text text) {
    Write(path, DESUtil::DefaultEncrypt(text));
}
// The source is read whole before the target is written, so both may name the same file.
void DESFileUtil::DefaultEncrypt(Path path, Path target) {
    DefaultWrite(target, Read(path));
}
void DESFileUtil::DefaultDecrypt(Path path, Path target) {
    Write(target, DefaultRead(path));
}

void AddEncryptedValue(FormFields& form, std::string name, std::string_view value) {
    form.emplace_back(std::move(name), AESUtil::DefaultEncrypt(value));
}

void AddEncryptedField(FormFields& form, std::string_view name, std::string_view value) {
    AddEncryptedValue(form, AESUtil::DefaultEncrypt(name), value);
}

}  // namespace framework
