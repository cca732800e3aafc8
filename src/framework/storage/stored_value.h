// An encrypted preference that reads and assigns like a variable. It is never cached.
#pragma once

#include <concepts>

#include "framework/storage/encrypted_prefs.h"

namespace framework {

// T is bool, int or std::int64_t.
template <std::integral T>
class Stored {
public:
    // The key is not copied: pass a constant.
    constexpr Stored(std::string_view storedKey, T defaultValue) : key(storedKey), fallback(defaultValue) {}
    Stored(const Stored&) = delete;

    T Get() const {
        if constexpr (std::same_as<T, bool>) {
            return EncryptedPrefs::GetBool(key, fallback);
        } else if constexpr (std::same_as<T, int>) {
            return EncryptedPrefs::GetInt(key, fallback);
        } else {
            return EncryptedPrefs::GetLong(key, fallback);
        }
    }
    operator T() const { return Get(); }

    Stored& operator=(T value) {
        if constexpr (std::same_as<T, bool>) {
            EncryptedPrefs::SetBool(key, value);
        } else {
            EncryptedPrefs::SetLong(key, value);
        }
        return *this;
    }

private:
    std::string_view key;
    T fallback;
};

}  // namespace framework
