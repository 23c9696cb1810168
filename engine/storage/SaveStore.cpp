#include "engine/storage/SaveStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <future>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/base/DateTime.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/storage/FileSystem.h"

namespace engine {

namespace {

constexpr const char* CreateSaveTable =
    "CREATE TABLE IF NOT EXISTS SaveData (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
// No declared type on value: SQLite then keeps integers and text apart as stored.
constexpr const char* CreatePreferenceTable =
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

// Default()'s store being opened ahead, and the folder it is opened in.
struct DefaultOpening {
    std::string Folder;
    std::future<std::unique_ptr<SaveStore>> Store;
};
DefaultOpening& OpeningAhead() {
    static DefaultOpening opening;
    return opening;
}

std::function<bool(const std::string&)>& FolderWritableCheck() {
    static std::function<bool(const std::string&)> check;
    return check;
}

// A failure with SQLite's result code, so that OpenForPlay can tell a damaged file from a locked
// or unwritable one. Everyone else sees the IOException.
class StoreError : public IOException {
public:
    StoreError(const std::string& message, int code) : IOException(message), Code(code) {}
    int Code;
};

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsLocked(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The files SQLite keeps beside a database. A journal left by a damaged file must never meet a
// new file of the same name: SQLite would replay it into the new one.
constexpr const char* CompanionSuffixes[] = {"-wal", "-shm", "-journal"};

bool AnythingAt(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// Renames a file or folder, failing rather than replacing whatever is at `to`.
void MoveNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    int error = errno;
    if (error == EINVAL || error == ENOSYS) {
        // A file system without the no-replace flag: check, then rename.
        if (AnythingAt(to))
            error = EEXIST;
        else if (std::rename(from.c_str(), to.c_str()) == 0)
            return;
        else
            error = errno;
    }
    throw IOException("Could not move '" + from + "' to '" + to + "': " + std::strerror(error));
}

// Moves a damaged store and its companion files to "<path>.corrupt.<ticks>" (".1", ".2", ... when
// that is taken) and returns the new path.
std::string SetAside(const std::string& path) {
    const std::string base = path + ".corrupt." + std::to_string(DateTime::UtcNow().Ticks());
    auto taken = [](const std::string& target) {
        if (AnythingAt(target)) return true;
        for (const char* suffix : CompanionSuffixes)
            if (AnythingAt(target + suffix)) return true;
        return false;
    };
    std::string target = base;
    for (int n = 1; taken(target); ++n) target = base + "." + std::to_string(n);
    MoveNoReplace(path, target);
    for (const char* suffix : CompanionSuffixes) {
        const std::string companion = path + suffix;
        if (!AnythingAt(companion)) continue;
        try {
            MoveNoReplace(companion, target + suffix);
        } catch (const IOException&) {
            std::error_code ec;
            if (!std::filesystem::remove(companion, ec) || ec)
                throw IOException("Could not move or remove '" + companion + "': " + ec.message());
        }
    }
    return target;
}

// "file:" URI of a path, for the open options only a URI can carry.
std::string FileUri(const std::string& path, const char* query) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri.push_back(static_cast<char>(c));
        } else {
            uri.push_back('%');
            uri.push_back(hex[c >> 4]);
            uri.push_back(hex[c & 15]);
        }
    }
    return uri + "?" + query;
}

}  // namespace

ENGINE_ON_APPLICATION_LOAD("engine.SaveStore.Default", [] {
    // An opening ahead is waited for (it reads the check below) and its store closed.
    OpeningAhead() = {};
    DefaultSlot().reset();
    FolderWritableCheck() = nullptr;
});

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
    SaveStoreMode Mode = SaveStoreMode::ReadWrite;
    bool ReplacedDamagedFile = false;
    std::string SetAsidePath;
    Connection Database;
    std::mutex Mutex;

    Statement Select, Upsert, Exists, Delete;
    Statement PreferenceSelect, PreferenceUpsert, PreferenceExists, PreferenceDelete;

    sqlite3* Db() const { return Database.Handle; }

    [[noreturn]] void Fail(const std::string& what, int code) const {
        std::string reason = Db() ? sqlite3_errmsg(Db()) : sqlite3_errstr(code);
        throw StoreError(
            "Save store '" + Path + "': could not " + what + ": " + reason + " (code " + std::to_string(code) + ")",
            code);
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

    // The text of a one-row, one-column statement run once.
    std::string QueryText(const char* sql, const std::string& what) {
        Statement statement;
        Check(sqlite3_prepare_v2(Db(), sql, -1, &statement.Handle(), nullptr), what);
        Use use(statement);
        return Row(use, what) ? ColumnText(use, 0) : std::string();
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

SaveStore::SaveStore(OpenPath, const std::string& path, SaveStoreOptions options, Medium medium)
    : _impl(std::make_unique<Impl>()) {
    Impl& s = *_impl;
    s.Path = path;
    s.Options = options;
    const bool readOnly = options.ReadOnly || medium == Medium::ImmutableFile;
    s.Mode = medium == Medium::Memory ? SaveStoreMode::InMemory
             : readOnly               ? SaveStoreMode::ReadOnly
                                      : SaveStoreMode::ReadWrite;
    bool existed = false;
    std::string name = path;
    int flags = SQLITE_OPEN_EXRESCODE;
    if (medium == Medium::Memory) {
        name = ":memory:";
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    } else {
        if (FileSystem::DirectoryExists(path))
            throw StoreError("Save store '" + path + "': could not open: a folder is in the way", SQLITE_NOTADB);
        existed = FileSystem::FileExists(path);
        // SQLite would take an empty file for a new database and delete the journal beside it.
        std::error_code ec;
        if (existed && std::filesystem::file_size(path, ec) == 0 && !ec)
            throw StoreError("Save store '" + path + "': could not open: the file is empty", SQLITE_NOTADB);
        if (medium == Medium::ImmutableFile) {
            // Reads without the shared-memory file, which a read-only folder cannot hold.
            name = FileUri(path, "immutable=1");
            flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        } else {
            flags |= readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        }
    }
    int code = sqlite3_open_v2(name.c_str(), &s.Database.Handle, flags, nullptr);
    if (code != SQLITE_OK) s.Fail("open", code);
    sqlite3_extended_result_codes(s.Db(), 1);
    // Until the file has passed the checks below, closing must not fold the WAL into it or remove
    // it: a damaged store is set aside as it was found.
    s.Check(sqlite3_db_config(s.Db(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), "keep its journal");
    s.Check(sqlite3_busy_timeout(s.Db(), static_cast<int>(options.BusyTimeout.count())), "set its busy timeout");

    // The first statement reads the header, so an unreadable or foreign file fails here, at open.
    // A file that holds no save table (one cut to nothing, or another program's database) is not
    // this store either.
    if (existed && s.QueryText("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'SaveData'",
                               "read its tables") != "1")
        throw StoreError("Save store '" + path + "': could not open: the file holds no save table", SQLITE_NOTADB);
    if (s.Mode != SaveStoreMode::ReadOnly) {
        // Tables first, in one ordinary transaction, so a new file is never left without them.
        s.Execute(CreateSaveTable, "create its tables");
        s.Execute(CreatePreferenceTable, "create its tables");
        s.Execute("PRAGMA journal_mode=WAL", "switch to the WAL journal");
    }
    s.Execute("PRAGMA synchronous=FULL", "set full sync");
    if (existed) {
        // A page lost in the middle shows here, not later as a record that fails to load.
        std::string verdict = s.QueryText("PRAGMA quick_check(1)", "check its pages");
        if (verdict != "ok")
            throw StoreError("Save store '" + path + "': could not open: the file is damaged: " + verdict,
                             SQLITE_CORRUPT);
    }
    if (options.MaxPageCount > 0) {
        std::string pragma = "PRAGMA max_page_count=" + std::to_string(options.MaxPageCount);
        s.Execute(pragma.c_str(), "cap its size");
    }
    s.Check(sqlite3_db_config(s.Db(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr), "set its journal");
    // SQLite opens a file it may not write read-only without a word.
    if (s.Mode == SaveStoreMode::ReadWrite && sqlite3_db_readonly(s.Db(), "main") == 1)
        s.Mode = SaveStoreMode::ReadOnly;

    s.Prepare(s.Select, "SELECT value FROM SaveData WHERE key = ?1");
    s.Prepare(
        s.Upsert,
        "INSERT INTO SaveData (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    s.Prepare(s.Exists, "SELECT 1 FROM SaveData WHERE key = ?1");
    s.Prepare(s.Delete, "DELETE FROM SaveData WHERE key = ?1");
    s.Prepare(s.PreferenceSelect, "SELECT value FROM Preferences WHERE key = ?1");
    s.Prepare(
        s.PreferenceUpsert,
        "INSERT INTO Preferences (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    s.Prepare(s.PreferenceExists, "SELECT 1 FROM Preferences WHERE key = ?1");
    s.Prepare(s.PreferenceDelete, "DELETE FROM Preferences WHERE key = ?1");
}

SaveStore::~SaveStore() = default;

std::unique_ptr<SaveStore> SaveStore::OpenForPlay(const std::string& folder, SaveStoreOptions options) {
    const std::string path = FileSystem::JoinBareFileName(folder, FileName);
    auto inMemory = [&](const std::string& reason, bool damaged) {
        Log::Error("Save store '" + path +
                   "' could not be opened or created: progress is kept in memory only and is lost when the game "
                   "closes. (" +
                   reason + ")");
        auto store = std::unique_ptr<SaveStore>(new SaveStore(OpenPath{}, path, options, Medium::Memory));
        store->_impl->ReplacedDamagedFile = damaged;
        return store;
    };

    const bool existed = AnythingAt(path);
    std::string reason;
    bool writable = false;
    try {
        FileSystem::EnsureDirectory(folder);
        auto& check = FolderWritableCheck();
        writable = check ? check(folder) : ::access(folder.c_str(), W_OK) == 0;
        if (!writable) reason = "the folder '" + folder + "' cannot be written";
    } catch (const IOException& e) {
        reason = e.what();
    }

    if (writable) {
        try {
            return Open(path, options);
        } catch (const StoreError& e) {
            if (IsLocked(e.Code)) throw;
            reason = e.what();
            if (IsDamage(e.Code)) {
                std::string aside;
                try {
                    aside = SetAside(path);
                } catch (const IOException& moveError) {
                    return inMemory(reason + "; it could not be set aside: " + moveError.what(), true);
                }
                Log::Error("Save store '" + path + "' could not be read and was set aside as '" + aside +
                           "'; starting a new store. (" + reason + ")");
                try {
                    auto store = Open(path, options);
                    store->_impl->ReplacedDamagedFile = true;
                    store->_impl->SetAsidePath = aside;
                    return store;
                } catch (const StoreError& again) {
                    if (IsLocked(again.Code)) throw;
                    return inMemory(again.what(), true);
                }
            }
            // Not damaged, yet not writable: read what is there.
        }
    }

    if (!existed) {
        // An empty file left by the failed attempt would read as a damaged store next time.
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0)
            std::filesystem::remove(path, ec);
        return inMemory(reason, false);
    }
    SaveStoreOptions readOnly = options;
    readOnly.ReadOnly = true;
    std::unique_ptr<SaveStore> store;
    for (Medium medium : {Medium::File, Medium::ImmutableFile}) {
        try {
            store = std::unique_ptr<SaveStore>(new SaveStore(OpenPath{}, path, readOnly, medium));
            break;
        } catch (const StoreError& e) {
            if (IsLocked(e.Code)) throw;
            // A damaged file in a folder that cannot be written stays where it is.
            if (IsDamage(e.Code)) return inMemory(std::string(e.what()) + "; it could not be set aside", true);
            reason += std::string("; ") + e.what();
        }
    }
    if (!store) return inMemory(reason, false);
    Log::Error("Save store '" + path + "' is read-only: saved progress is read from it, but nothing new is kept. (" +
               reason + ")");
    return store;
}

SaveStore& SaveStore::Default() {
    auto& store = DefaultSlot();
    if (store) return *store;
    auto& ahead = OpeningAhead();
    const std::string folder = Application::PersistentDataPath();
    if (ahead.Store.valid()) {
        auto opening = std::move(ahead);
        ahead = {};
        auto opened = opening.Store.get();
        // Opened for a folder the game has since left: closed, and the right one opened.
        if (opening.Folder == folder) store = std::move(opened);
    }
    if (!store) store = OpenForPlay(folder);
    return *store;
}

void SaveStore::OpenDefaultAhead() {
    auto& ahead = OpeningAhead();
    if (DefaultSlot() || ahead.Store.valid()) return;
    ahead.Folder = Application::PersistentDataPath();
    try {
        ahead.Store = std::async(std::launch::async, [folder = ahead.Folder] { return OpenForPlay(folder); });
    } catch (const std::system_error&) {
        // No thread to spare: Default() opens it when first asked.
    }
}

void SaveStore::SetFolderWritableCheckForTests(std::function<bool(const std::string& folder)> check) {
    FolderWritableCheck() = std::move(check);
}

const std::string& SaveStore::Path() const { return _impl->Path; }
SaveStoreMode SaveStore::Mode() const { return _impl->Mode; }
bool SaveStore::ReplacedDamagedFile() const { return _impl->ReplacedDamagedFile; }
const std::string& SaveStore::SetAsidePath() const { return _impl->SetAsidePath; }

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

void SaveStore::DeleteAllPreferences() {
    Impl& s = *_impl;
    std::lock_guard lock(s.Mutex);
    s.Execute("DELETE FROM Preferences", "delete every preference");
}

}  // namespace engine
