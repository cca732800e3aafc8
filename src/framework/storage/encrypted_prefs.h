// Where the game keeps what it knows of the player: the plain store, with every name hashed and every value
// enciphered. Values are text, so any getter can read any entry.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "framework/common/uses_engine.h"

namespace framework {

class EncryptedPrefs {
public:
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetLong(std::string_view key, std::int64_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetDouble(std::string_view key, double value);
    static void SetBool(std::string_view key, bool value);

    // `opt` stands in for an entry that is missing, empty, damaged or of another type. A damaged entry, one that does
    // not decipher to text or, read as a number or flag, is none of the three, is taken from the copy of the last
    // good start where it is sound there.
    static std::string GetString(std::string_view key, std::string_view opt = {});
    static int GetInt(std::string_view key, int opt = 0);
    static std::int64_t GetLong(std::string_view key, std::int64_t opt = 0);
    static float GetFloat(std::string_view key, float opt = 0);
    static double GetDouble(std::string_view key, double opt = 0);
    static bool GetBool(std::string_view key, bool opt = false);

    // The entry's text, where `isSound` tells a text that the entry can hold from a damaged one. Empty when the entry
    // is missing, or damaged both here and in the copy of the last good start.
    static std::string GetChecked(std::string_view key, const std::function<bool(std::string_view)>& isSound);
    // Looks at every enciphered entry, read or not, so that no damaged one goes into the next good copy.
    static void CheckAll();

    static bool Has(std::string_view key);

    // Raised by every setter, so that the rest of the player's state can be saved in the same transaction.
    static Event<>& OnWritten();
};

}  // namespace framework
