/*
 * Keeps small settings in the default save store, with an in-memory map of failed writes laid over
 * it. Reads ask the map first and go to the store only when the key has no entry there. Sets and
 * single deletes share one path that tries the store, then drops or records the key's entry.
 */
#include "engine/storage/Preferences.h"

#include <functional>
#include <map>
#include <variant>

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/storage/SaveStore.h"

namespace engine {

namespace {

// Values whose write failed (a read-only store, a full disk), kept for the rest of the session so
// the game reads back what it set. An empty entry is a key whose removal failed.
using Unsaved = std::variant<std::monostate, std::string, std::int32_t>;

std::map<std::string, Unsaved, std::less<>>& UnsavedValues() {
    static std::map<std::string, Unsaved, std::less<>> values;
    return values;
}

ENGINE_ON_APPLICATION_LOAD("engine.Preferences", [] { UnsavedValues().clear(); });

// Null means the key has no failed write and the store decides; a removal that failed still gives
// a non-null pointer, to an empty entry. The pointer holds until that entry is erased or the map
// is cleared.
const Unsaved* FindUnsaved(std::string_view key) {
    auto& values = UnsavedValues();
    auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

template <class Write>
void WriteThrough(std::string_view key, Unsaved value, Write write) {
    try {
        write();
        // An older entry must go once the store has the new value, or it would keep hiding it from
        // reads.
        if (auto found = UnsavedValues().find(key); found != UnsavedValues().end()) UnsavedValues().erase(found);
    } catch (const IOException& e) {
        Log::Warning(std::string("A preference could not be saved; it is kept until the game closes. (") + e.what() +
                     ")");
        UnsavedValues().insert_or_assign(std::string(key), std::move(value));
    }
}

}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    if (const Unsaved* unsaved = FindUnsaved(key)) {
        auto* text = std::get_if<std::string>(unsaved);
        // After a failed SetInt(key, 5) this gives the default, as a stored integer would; a
        // failed removal does too, though the store still holds the old text.
        return text ? *text : std::string(defaultValue);
    }
    auto value = SaveStore::Default().LoadPreferenceString(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    WriteThrough(key, std::string(value), [&] { SaveStore::Default().SavePreferenceString(key, value); });
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) {
    if (const Unsaved* unsaved = FindUnsaved(key)) {
        auto* number = std::get_if<std::int32_t>(unsaved);
        return number ? *number : defaultValue;
    }
    return SaveStore::Default().LoadPreferenceInt(key).value_or(defaultValue);
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    WriteThrough(key, value, [&] { SaveStore::Default().SavePreferenceInt(key, value); });
}

bool Preferences::HasKey(std::string_view key) {
    // The empty entry hides a row that is still stored, so a deleted key reads as absent.
    if (const Unsaved* unsaved = FindUnsaved(key)) return !std::holds_alternative<std::monostate>(*unsaved);
    return SaveStore::Default().HasPreference(key);
}

void Preferences::DeleteKey(std::string_view key) {
    WriteThrough(key, std::monostate{}, [&] { SaveStore::Default().DeletePreference(key); });
}

void Preferences::DeleteAll() {
    try {
        SaveStore::Default().DeleteAllPreferences();
        // Reached only when the store delete succeeded; after a failure the unsaved values still
        // answer reads.
        UnsavedValues().clear();
    } catch (const IOException& e) {
        Log::Warning(std::string("The preferences could not be deleted. (") + e.what() + ")");
    }
}

}  // namespace engine
