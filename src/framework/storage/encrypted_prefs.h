// Where the game keeps what it knows of the player: the plain store, with every name hashed and every value
// enciphered. Values are text, so any getter can read any entry.
#pragma once

#include <cstdint>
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

    // `opt` stands in for an entry that is missing, empty, damaged or not of that type.
    static std::string GetString(std::string_view key, std::string_view opt = {});
    static int GetInt(std::string_view key, int opt = 0);
    static std::int64_t GetLong(std::string_view key, std::int64_t opt = 0);
    static float GetFloat(std::string_view key, float opt = 0);
    static double GetDouble(std::string_view key, double opt = 0);
    static bool GetBool(std::string_view key, bool opt = false);

    static bool Has(std::string_view key);
    // Logs the entry as damaged and renames it, so that the game can start afresh and support can still look at it.
    static void SetAside(std::string_view key);

    // Raised by every setter, so that the rest of the player's state can be saved in the same transaction.
    static Event<>& OnWritten();
};

}  // namespace framework
