#include "engine/storage/SaveStore.h"

#include <sqlite3.h>

#include <mutex>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"
#include "engine/storage/FileSystem.h"

namespace engine {

namespace {

constexpr const char* kCreateSaveTable =
    "CREATE TABLE IF NOT EXISTS SaveData (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
// No declared type on value: SQLite then keeps integers and text apart as stored.
constexpr const char* kCreatePreferenceTable =
    "CREATE TABLE IF NOT EXISTS Preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

// A prepared statement kept for the life of the connection.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_stmt); }

    sqlite3_stmt*& Handle() { return _stmt; }
    sqlite3_stmt* Get() const { return _stmt; }

private:
    sqlite3_stmt* _stmt = nullptr;
};

// Leaves a statement ready for the next use, with no pointer into the caller's strings.
class Use {
public:
    explicit Use(Statement& statement) : _stmt(statement.Get()) {}
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    ~Use() {
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
    }
    sqlite3_stmt* operator->() const { return _stmt; }
    sqlite3_stmt* Get() const { return _stmt; }

private:
    sqlite3_stmt* _stmt;
};

std::unique_ptr<SaveStore>& DefaultSlot() {
    static std::unique_ptr<SaveStore> store;
    return store;
}

}  // namespace

ENGINE_ON_APPLICATION_LOAD("engine.SaveStore.Default", [] { DefaultSlot().reset(); });

namespace {

// Impl declares it before the statements, so it closes after they are finalised.
struct Connection {
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { sqlite3_close(Handle); }
    sqlite3* Handle = nullptr;
};

}  // namespace

struct SaveStore::Impl {
    std::string Path;
    SaveStoreOptions Options;
    Connection Database;
    std::mutex Mutex;

    Statement Select, Upsert, Exists, Delete;
    Statement PreferenceSelect, PreferenceUpsert, PreferenceExists, PreferenceDelete;

    sqlite3* Db() const { return Database.Handle; }

    [[noreturn]] void Fail(const std::string& what, int code) const {
        std::string reason = Db() ? sqlite3_errmsg(Db()) : sqlite3_errstr(code);
        throw IOException("Save store '" + Path + "': could not " + what + ": " + reason + " (code " +
                          std::to_string(code) + ")");
    }

    void Check(int code, const std::string& what) const {
        if (code != SQLITE_OK) Fail(what, code);
    }

    void Execute(const char* sql, const std::string& what) {
        Check(sqlite3_exec(Db(), sql, nullptr, nullptr, nullptr), what);
    }

    void Prepare(Statement& statement, const char* sql) {
        Check(sqlite3_prepare_v3(Db(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement.Handle(), nullptr),
              "prepare its statements (is this a save store?)");
    }

    void BindText(const Use& use, int index, std::string_view text) {
        Check(sqlite3_bind_text64(use.Get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8),
              "bind a value");
    }

    // Steps a statement that returns no rows.
    void Run(const Use& use, const std::string& what) {
        int code = sqlite3_step(use.Get());
        if (code != SQLITE_DONE) Fail(what, code);
    }

    // Steps a statement that returns at most one row; true when it did.
    bool Row(const Use& use, const std::string& what) {
        int code = sqlite3_step(use.Get());
        if (code == SQLITE_ROW) return true;
        if (code != SQLITE_DONE) Fail(what, code);
        return false;
    }

    static std::string ColumnText(const Use& use, int column) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(use.Get(), column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(use.Get(), column)))
                    : std::string();
    }
};

SaveStore::SaveStore(const std::string& folder, SaveStoreOptions options)
    : SaveStore(OpenPath{}, (FileSystem::EnsureDirectory(folder), FileSystem::JoinBareFileName(folder, FileName)),
                options) {}

std::unique_ptr<SaveStore> SaveStore::Open(const std::string& path, SaveStoreOptions options) {
    return std::unique_ptr<SaveStore>(new SaveStore(OpenPath{}, path, options));
}

SaveStore::SaveStore(OpenPath, const std::string& path, SaveStoreOptions options) : _impl(std::make_unique<Impl>()) {
    Impl& s = *_impl;
    s.Path = path;
    s.Options = options;
    if (FileSystem::DirectoryExists(path))
        throw IOException("Save store '" + path + "': could not open: a folder is in the way");

    int flags = SQLITE_OPEN_EXRESCODE | (options.ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    int code = sqlite3_open_v2(path.c_str(), &s.Database.Handle, flags, nullptr);
    if (code != SQLITE_OK) s.Fail("open", code);
    sqlite3_extended_result_codes(s.Db(), 1);
    s.Check(sqlite3_busy_timeout(s.Db(), static_cast<int>(options.BusyTimeout.count())), "set its busy timeout");

    // The first statements read the header, so an unreadable or foreign file fails here, at open.
    if (!options.ReadOnly) {
        s.Execute("PRAGMA journal_mode=WAL", "switch to the WAL journal");
        s.Execute(kCreateSaveTable, "create its tables");
        s.Execute(kCreatePreferenceTable, "create its tables");
    }
    s.Execute("PRAGMA synchronous=FULL", "set full sync");
    if (options.MaxPageCount > 0) {
        std::string pragma = "PRAGMA max_page_count=" + std::to_string(options.MaxPageCount);
        s.Execute(pragma.c_str(), "cap its size");
    }

    s.Prepare(s.Select, "SELECT value FROM SaveData WHERE key = ?1");
    s.Prepare(s.Upsert,
              "INSERT INTO SaveData (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    s.Prepare(s.Exists, "SELECT 1 FROM SaveData WHERE key = ?1");
    s.Prepare(s.Delete, "DELETE FROM SaveData WHERE key = ?1");
    s.Prepare(s.PreferenceSelect, "SELECT value FROM Preferences WHERE key = ?1");
    s.Prepare(s.PreferenceUpsert,
              "INSERT INTO Preferences (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    s.Prepare(s.PreferenceExists, "SELECT 1 FROM Preferences WHERE key = ?1");
    s.Prepare(s.PreferenceDelete, "DELETE FROM Preferences WHERE key = ?1");
}

SaveStore::~SaveStore() = default;

SaveStore& SaveStore::Default() {
    auto& store = DefaultSlot();
    if (!store) store = std::make_unique<SaveStore>(Application::PersistentDataPath());
    return *store;
}

const std::string& SaveStore::Path() const { return _impl->Path; }

void SaveStore::ThrowUnreadable(const char* reason) const {
    throw SaveStoreReadException("Save store '" + _impl->Path + "': a stored record could not be read: " + reason);
}

std::optional<std::string> SaveStore::LoadRawText(std::string_view key) {
    Impl& s = *_impl;
    std::lock_guard lock(s.Mutex);
    Use use(s.Select);
    s.BindText(use, 1, key);
    if (!s.Row(use, "load a record")) return std::nullopt;
    return Impl::ColumnText(use, 0);
}

std::optional<nlohmann::json> SaveStore::LoadJson(std::string_view key) {
    auto text = LoadRawText(key);
    if (!text) return std::nullopt;
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        ThrowUnreadable(e.what());
    }
}

void SaveStore::SaveRawText(std::string_view key, std::string_view text) {
    Impl& s = *_impl;
    std::lock_guard lock(s.Mutex);
    // One statement in autocommit mode is one transaction; it takes the write lock before it reads.
    Use use(s.Upsert);
    s.BindText(use, 1, key);
    s.BindText(use, 2, text);
    s.Run(use, "save a record");
}

void SaveStore::SaveJson(std::string_view key, const nlohmann::json& value) {
    std::string text;
    try {
        text = value.dump();
    } catch (const nlohmann::json::exception& e) {
        throw ArgumentException(std::string("The record cannot be written as JSON: ") + e.what(), "record");
    }
    SaveRawText(key, text);
}

void SaveStore::SaveMany(const std::vector<BatchWrite>& writes, const std::vector<std::string>& deletes) {
    Impl& s = *_impl;
    std::lock_guard lock(s.Mutex);
    // IMMEDIATE takes the write lock up front, so the batch cannot fail half way on a busy lock.
    s.Execute("BEGIN IMMEDIATE", "begin a batch");
    try {
        for (const auto& write : writes) {
            Use use(s.Upsert);
            s.BindText(use, 1, write.Key);
            s.BindText(use, 2, write.Text);
            s.Run(use, "save a record");
        }
        for (const auto& key : deletes) {
            Use use(s.Delete);
            s.BindText(use, 1, key);
            s.Run(use, "delete a record");
        }
        s.Execute("COMMIT", "commit a batch");
    } catch (...) {
        sqlite3_exec(s.Db(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool SaveStore::Exists(std::string_view key) {
    Impl& s = *_impl;
    std::lock_guard lock(s.Mutex);
    Use use(s.Exists);
    s.BindText(use, 1, key);
    return s.Row(use, "look up a record");
}

bool SaveStore::Delete(std::string_view key) {
    Impl& s = *_impl;
    std::lock_guard lock(s.Mutex);
    Use use(s.Delete);
    s.BindText(use, 1, key);
    s.Run(use, "delete a record");
    return sqlite3_changes(s.Db()) > 0;
}

std::optional<std::string> SaveStore::LoadPreferenceString(std::string_view key) {
    Impl& s = *_impl;
    std::lock_guard lock(s.Mutex);
    Use use(s.PreferenceSelect);
    s.BindText(use, 1, key);
    if (!s.Row(use, "load a preference") || sqlite3_column_type(use.Get(), 0) != SQLITE_TEXT) return std::nullopt;
    return Impl::ColumnText(use, 0);
}

std::optional<std::int32_t> SaveStore::LoadPreferenceInt(std::string_view key) {
    Impl& s = *_impl;
    std::lock_guard lock(s.Mutex);
    Use use(s.PreferenceSelect);
    s.BindText(use, 1, key);
    if (!s.Row(use, "load a preference") || sqlite3_column_type(use.Get(), 0) != SQLITE_INTEGER) return std::nullopt;
    sqlite3_int64 value = sqlite3_column_int64(use.Get(), 0);
    if (!std::in_range<std::int32_t>(value)) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

void SaveStore::SavePreferenceString(std::string_view key, std::string_view value) {
    Impl& s = *_impl;
    std::lock_guard lock(s.Mutex);
    Use use(s.PreferenceUpsert);
    s.BindText(use, 1, key);
    s.BindText(use, 2, value);
    s.Run(use, "save a preference");
}

void SaveStore::SavePreferenceInt(std::string_view key, std::int32_t value) {
    Impl& s = *_impl;
    std::lock_guard lock(s.Mutex);
    Use use(s.PreferenceUpsert);
    s.BindText(use, 1, key);
    s.Check(sqlite3_bind_int64(use.Get(), 2, value), "bind a value");
    s.Run(use, "save a preference");
}

bool SaveStore::HasPreference(std::string_view key) {
    Impl& s = *_impl;
    std::lock_guard lock(s.Mutex);
    Use use(s.PreferenceExists);
    s.BindText(use, 1, key);
    return s.Row(use, "look up a preference");
}

bool SaveStore::DeletePreference(std::string_view key) {
    Impl& s = *_impl;
    std::lock_guard lock(s.Mutex);
    Use use(s.PreferenceDelete);
    s.BindText(use, 1, key);
    s.Run(use, "delete a preference");
    return sqlite3_changes(s.Db()) > 0;
}

}  // namespace engine
