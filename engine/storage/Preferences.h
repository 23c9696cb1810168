#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Small settings by key (install version, counters, flags): strings and 32-bit integers, kept in
// the preference table of SaveStore::Default(). Each Set is written through at once, so Save()
// has nothing left to do. Reading a key stored as the other kind gives the default.
//
// A write that fails (a read-only store, a full disk) logs a warning and keeps the value for the
// rest of the session: the game reads back what it set, and nothing throws.
class Preferences {
public:
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static void SetInt(std::string_view key, std::int32_t value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Every key; on a failed write the keys stay and a warning says so.
    static void DeleteAll();
    static void Save() {}
};

}  // namespace engine
