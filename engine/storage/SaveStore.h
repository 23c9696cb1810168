#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonMapping.h"
#include "engine/storage/SaveStoreReadException.h"

namespace engine {

struct SaveStoreOptions {
    // How long a save waits for another connection's lock before it fails with IOException.
    std::chrono::milliseconds BusyTimeout{2000};
    // Opens an existing store for reading only; every write fails with IOException.
    bool ReadOnly = false;
    // Caps the database file at this many pages (0: no cap, and never below its current size); a
    // save that needs more fails as on a full disk.
    std::int64_t MaxPageCount = 0;
};

// How a store keeps what is written to it.
enum class SaveStoreMode {
    ReadWrite,
    // Records are read from the file; every write fails with IOException.
    ReadOnly,
    // Nothing is read from or kept on the device: the store starts empty and ends with the process.
    InMemory,
};

// The save records: one SQLite database, one row per key holding the record as JSON text. WAL
// journal with full sync, so each save is one durable transaction: a crash or kill leaves every
// key either as last saved or as before. Saving one key never touches another key's row, and the
// store keeps no live objects, only text.
//
// Records map to JSON through the ToJson/FromJson convention in JsonMapping.h.
//
// Errors: input/output failures (the file cannot be opened or created, a read-only or locked
// database, a full disk) raise IOException. A stored value that is not JSON, or does not fit the
// record, raises SaveStoreReadException, which a handler for IOException does not catch. Messages
// name the database file and the operation, never the key.
//
// Main thread only.
class SaveStore {
public:
    static constexpr std::string_view FileName = "SaveData.db";

    // The store at `folder`/SaveData.db, creating the folder and the file when missing.
    explicit SaveStore(const std::string& folder, SaveStoreOptions options = {});
    // The store in the database file at `path`; its folder must exist.
    static std::unique_ptr<SaveStore> Open(const std::string& path, SaveStoreOptions options = {});
    // The store at `folder`/SaveData.db for the game to play on, whatever it finds there:
    // - a file that cannot be read as a save store (cut short, not a database, a folder in its
    //   place) is moved aside with its -wal and -shm files as "SaveData.db.corrupt.<ticks>"
    //   (numbered ".1", ".2", ... rather than overwrite one), an error naming both paths is
    //   logged, and a new store starts;
    // - a folder that cannot be written gives the existing file read-only, or an in-memory store
    //   when there is no file or it cannot be read.
    // Only a store locked by another connection past the busy timeout throws (IOException).
    static std::unique_ptr<SaveStore> OpenForPlay(const std::string& folder, SaveStoreOptions options = {});
    // The store in Application::PersistentDataPath(), opened by OpenForPlay on first use. The
    // on-load reset closes it, so the next call opens it again wherever the persistent path then
    // points.
    static SaveStore& Default();
    // Starts opening Default()'s store on a thread of its own, so that the first Default() finds
    // it open or waits only for the rest; what the opening throws comes out of that Default().
    static void OpenDefaultAhead();
    // Replaces the check OpenForPlay makes that a folder can be written (tests run with rights
    // that ignore a folder's permissions). Ends with the next reload.
    static void SetFolderWritableCheckForTests(std::function<bool(const std::string& folder)> check);

    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // The file the store is in, or would be in for an in-memory store.
    const std::string& Path() const;
    SaveStoreMode Mode() const;
    // True when OpenForPlay found a file it could not read and started this store afresh.
    bool ReplacedDamagedFile() const;
    // Where that file was moved; empty when it was not moved (a folder that cannot be written).
    const std::string& SetAsidePath() const;

    // The stored record rebuilt whole (fields missing from the text keep the defaults of a
    // default-constructed T), or `defaultValue` when the key is absent.
    template <class T>
    T LoadOrDefault(std::string_view key, T defaultValue);
    std::optional<nlohmann::json> LoadJson(std::string_view key);
    // The stored text as it is, parsed or not: for setting an unreadable record aside.
    std::optional<std::string> LoadRawText(std::string_view key);

    // Replaces the key's value in one transaction. A record that cannot be written (a non-finite
    // float, text that is not UTF-8) throws ArgumentException before anything is stored.
    template <class T>
    void Save(std::string_view key, const T& record);
    void SaveJson(std::string_view key, const nlohmann::json& value);
    void SaveRawText(std::string_view key, std::string_view text);

    // Several records written and removed in one transaction: after a crash or kill either all
    // of them are as given here or none is. Values are JSON texts, dumped by the caller.
    struct BatchWrite {
        std::string Key;
        std::string Text;
    };
    void SaveMany(const std::vector<BatchWrite>& writes, const std::vector<std::string>& deletes);

    bool Exists(std::string_view key);
    // True when a value was removed.
    bool Delete(std::string_view key);

    // Preference keys, in their own table: each holds a string or a 32-bit integer. Reading one as
    // the other kind finds nothing.
    std::optional<std::string> LoadPreferenceString(std::string_view key);
    std::optional<std::int32_t> LoadPreferenceInt(std::string_view key);
    void SavePreferenceString(std::string_view key, std::string_view value);
    void SavePreferenceInt(std::string_view key, std::int32_t value);
    bool HasPreference(std::string_view key);
    bool DeletePreference(std::string_view key);
    // Every preference key at once (a developer reset).
    void DeleteAllPreferences();

private:
    struct Impl;
    struct OpenPath {};
    enum class Medium { File, ImmutableFile, Memory };
    SaveStore(OpenPath, const std::string& path, SaveStoreOptions options, Medium medium = Medium::File);

    [[noreturn]] void ThrowUnreadable(const char* reason) const;

    std::unique_ptr<Impl> _impl;
};

template <class T>
T SaveStore::LoadOrDefault(std::string_view key, T defaultValue) {
    auto json = LoadJson(key);
    if (!json) return defaultValue;
    T record{};
    try {
        JsonRead(*json, record);
    } catch (const SaveStoreReadException& e) {
        ThrowUnreadable(e.what());
    } catch (const nlohmann::json::exception& e) {
        // A record's own FromJson may use the library's accessors directly.
        ThrowUnreadable(e.what());
    }
    return record;
}

template <class T>
void SaveStore::Save(std::string_view key, const T& record) {
    if constexpr (std::is_same_v<T, nlohmann::json>)
        SaveJson(key, record);
    else
        SaveJson(key, JsonWrite(record));
}

}  // namespace engine
