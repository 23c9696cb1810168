#include "engine/storage/Preferences.h"

#include "engine/storage/SaveStore.h"

namespace engine {

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    auto value = SaveStore::Default().LoadPreferenceString(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    SaveStore::Default().SavePreferenceString(key, value);
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) {
    return SaveStore::Default().LoadPreferenceInt(key).value_or(defaultValue);
}

void Preferences::SetInt(std::string_view key, std::int32_t value) { SaveStore::Default().SavePreferenceInt(key, value); }

bool Preferences::HasKey(std::string_view key) { return SaveStore::Default().HasPreference(key); }

void Preferences::DeleteKey(std::string_view key) { SaveStore::Default().DeletePreference(key); }

}  // namespace engine
