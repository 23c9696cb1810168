// The store the game plays on, opened whatever is found on the device: a damaged file is set
// aside and a new store started, a folder that cannot be written gives a read-only or in-memory
// store, and a locked store is waited for, never mistaken for a damaged one.
#include <gtest/gtest.h>

#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/support/StoreDamage.h"

using namespace engine;
using nlohmann::json;
using storagetest::StorageTest;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so a comparison with known bytes fails
// without an exception.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lists one level only, sorted by the set, so two snapshots compare equal whatever order the
// directory gives. Journal and set-aside files show up here as extra names.
std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// A store of a few dozen pages holding level 5.
void MakeStore(const std::string& folder) {
    // The store is a local and is destroyed on return, before the caller damages, locks or mounts
    // the file.
    SaveStore store(folder);
    store.SaveJson("P", json{{"Level", 5}});
    store.SaveJson("Filler", json(std::string(100 * 1024, 'f')));
}

// Freezes the engine clock on top of the storage fixture, because set-aside names end in the tick
// count and the tests have to predict them.
class SaveStoreRecoveryTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        DateTime::SetClockForTests([] { return DateTime(2024, 5, 6, 7, 8, 9).Ticks(); });
    }
    void TearDown() override {
        // The test clock is set through a static call and would otherwise carry over into later
        // tests.
        DateTime::ResetClock();
        StorageTest::TearDown();
    }
    // Has to name the same instant as the clock in SetUp, or the predicted set-aside names no
    // longer match.
    static std::string Ticks() { return std::to_string(DateTime(2024, 5, 6, 7, 8, 9).Ticks()); }
    std::string Folder(const std::string& name) {
        const std::string folder = _temp.File(name);
        fs::create_directories(folder);
        return folder;
    }
};

}  // namespace

TEST_F(SaveStoreRecoveryTest, ADamagedStoreIsSetAsideWithItsJournalAndANewOneStarts) {
    for (const auto& [name, damage] : enginetest::StoreDamageCases()) {
        SCOPED_TRACE(name);
        // A folder for each kind of damage keeps the set-aside files of one case out of the next.
        const std::string folder = Folder(std::string("case-") + std::to_string(static_cast<int>(damage)));
        const std::string path = folder + "/SaveData.db";
        MakeStore(folder);
        enginetest::DamageStore(path, damage);
        // Damage can also put a folder where the database file should be. It has no bytes to
        // compare, so that case is checked through its contents instead.
        const bool isFolder = fs::is_directory(path);
        const std::string damagedBytes = isFolder ? "" : ReadBytes(path);
        // Journal files of the damaged store go with it, and an earlier set-aside file is kept.
        if (!isFolder) std::ofstream(path + "-wal", std::ios::binary) << "old journal";
        // With the clock frozen, this is the very name the store would pick first. Taking it
        // beforehand forces the next free name, which is the same path with ".1" added.
        const std::string earlier = path + ".corrupt." + Ticks();
        std::ofstream(earlier) << "set aside before";
        // Drops what was logged so far, so the error checks below see only messages from the open
        // that follows.
        _log->Clear();

        auto store = SaveStore::OpenForPlay(folder);
        const std::string aside = earlier + ".1";
        EXPECT_EQ(store->Mode(), SaveStoreMode::ReadWrite);
        EXPECT_TRUE(store->ReplacedDamagedFile());
        EXPECT_EQ(store->SetAsidePath(), aside);
        EXPECT_EQ(ReadBytes(earlier), "set aside before");
        if (isFolder) {
            // The folder is moved as a whole, with what it holds.
            EXPECT_TRUE(fs::is_directory(fs::path(aside) / "inside"));
        } else {
            EXPECT_EQ(ReadBytes(aside), damagedBytes);
            EXPECT_EQ(ReadBytes(aside + "-wal"), "old journal");
        }
        EXPECT_TRUE(_log->Contains(LogLevel::Error, path)) << "names the damaged file";
        EXPECT_TRUE(_log->Contains(LogLevel::Error, aside)) << "names where it went";

        // The new store starts empty and keeps what is saved.
        EXPECT_FALSE(store->Exists("P"));
        store->SaveJson("P", json{{"Level", 1}});
        // Closes the first store before the second opens. The second open has to find a healthy
        // file and report no replacement, which shows that the flag describes one open and is not
        // stored.
        store.reset();
        auto again = SaveStore::OpenForPlay(folder);
        EXPECT_FALSE(again->ReplacedDamagedFile());
        EXPECT_EQ(again->LoadJson("P"), (json{{"Level", 1}}));
    }
}

TEST_F(SaveStoreRecoveryTest, ALockedStoreIsWaitedForAndNeverSetAside) {
    const std::string folder = Folder("locked");
    const std::string path = folder + "/SaveData.db";
    MakeStore(folder);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);

    // A writer in the middle of a save does not stop the game from reading.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        // BEGIN IMMEDIATE holds only the write lock, which does not block readers in WAL mode. The
        // short timeout keeps the test quick should the open have to wait after all.
        auto store = SaveStore::OpenForPlay(folder, {.BusyTimeout = std::chrono::milliseconds(50)});
        EXPECT_FALSE(store->ReplacedDamagedFile());
        EXPECT_EQ(store->LoadJson("P"), (json{{"Level", 5}}));
    }
    ASSERT_EQ(sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);

    // A connection that keeps the file to itself makes the open fail after the busy timeout.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Taken while the lock is held, so side files made by the holder's own connection are already
    // in the set and do not look like something set aside.
    const auto before = Names(folder);
    try {
        SaveStore::OpenForPlay(folder, {.BusyTimeout = std::chrono::milliseconds(50)});
        ADD_FAILURE() << "opened";
    } catch (const IOException& e) {
        // The message is checked as well as the type, since a damaged file could also end in an
        // IOException.
        EXPECT_NE(std::string(e.what()).find("locked"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Names(folder), before) << "nothing set aside";
    // No ROLLBACK is needed here: closing the connection rolls back its open transaction and
    // releases the exclusive lock, so the open below goes through and finds level 5.
    sqlite3_close(holder);

    auto store = SaveStore::OpenForPlay(folder);
    EXPECT_EQ(store->LoadJson("P"), (json{{"Level", 5}}));
}

TEST_F(SaveStoreRecoveryTest, AFolderThatCannotBeWrittenGivesAReadOnlyOrInMemoryStore) {
    const std::string saved = Folder("saved");
    const std::string fresh = Folder("fresh");
    const std::string damaged = Folder("damaged");
    MakeStore(saved);
    MakeStore(damaged);
    enginetest::DamageStore(damaged + "/SaveData.db", enginetest::StoreDamage::RandomBytes);
    const std::string savedBytes = ReadBytes(saved + "/SaveData.db");
    // Installed after the three folders are prepared, since MakeStore needs writable ones. The
    // hook only changes the answer of the check and the folders stay writable in fact, so a write
    // that slipped through would show in the bytes and names compared below.
    SaveStore::SetFolderWritableCheckForTests([](const std::string&) { return false; });

    {
        auto store = SaveStore::OpenForPlay(saved);
        EXPECT_EQ(store->Mode(), SaveStoreMode::ReadOnly);
        EXPECT_EQ(store->LoadJson("P"), (json{{"Level", 5}}));
        EXPECT_THROW(store->SaveJson("P", json{{"Level", 6}}), IOException);
        EXPECT_THROW(store->SavePreferenceInt("n", 1), IOException);
        EXPECT_TRUE(_log->Contains(LogLevel::Error, saved + "/SaveData.db"));
    }
    // Compared after the store has closed, so a write made on closing would be caught too.
    EXPECT_EQ(ReadBytes(saved + "/SaveData.db"), savedBytes);

    {
        auto store = SaveStore::OpenForPlay(fresh);
        EXPECT_EQ(store->Mode(), SaveStoreMode::InMemory);
        EXPECT_FALSE(store->ReplacedDamagedFile());
        store->SaveJson("P", json{{"Level", 2}});
        EXPECT_EQ(store->LoadJson("P"), (json{{"Level", 2}}));
    }
    EXPECT_TRUE(Names(fresh).empty()) << "nothing is written to the folder";

    {
        // A damaged file cannot be moved out of the way: it stays, and the game plays in memory.
        auto store = SaveStore::OpenForPlay(damaged);
        // ReplacedDamagedFile is true here although nothing was moved. The empty SetAsidePath is
        // what tells this case from a file that was set aside.
        EXPECT_EQ(store->Mode(), SaveStoreMode::InMemory);
        EXPECT_TRUE(store->ReplacedDamagedFile());
        EXPECT_EQ(store->SetAsidePath(), "");
    }
    EXPECT_EQ(Names(damaged), (std::set<std::string>{"SaveData.db"}));

    // A folder that cannot even be created.
    SaveStore::SetFolderWritableCheckForTests(nullptr);
    // With the hook cleared the file system itself refuses: "a-file" is a regular file, so no
    // folder can be created below it.
    std::ofstream(_temp.File("a-file")) << "x";
    auto store = SaveStore::OpenForPlay(_temp.File("a-file/persistent"));
    EXPECT_EQ(store->Mode(), SaveStoreMode::InMemory);
    store->SaveJson("P", json{{"Level", 3}});
    EXPECT_TRUE(store->Exists("P"));
}

TEST_F(SaveStoreRecoveryTest, PreferencesThatCannotBeWrittenWarnAndHoldForTheSession) {
    {
        // Written to the folder the fixture made the persistent path, so the default store below
        // opens this same file. The scope closes it first.
        SaveStore store(_temp.Path());
        store.SavePreferenceString("install_version", "1.0.0");
        store.SavePreferenceInt("count", 4);
    }
    SaveStore::SetFolderWritableCheckForTests([](const std::string&) { return false; });
    ASSERT_EQ(SaveStore::Default().Mode(), SaveStoreMode::ReadOnly);
    _log->Clear();

    EXPECT_NO_THROW(Preferences::SetInt("count", 5));
    EXPECT_NO_THROW(Preferences::SetString("last", "2024050607"));
    EXPECT_NO_THROW(Preferences::DeleteKey("install_version"));
    EXPECT_EQ(_log->Lines(LogLevel::Warning).size(), 3u) << "one warning a write";
    // Reads have to prefer the session's values over the file: count gives 5 while the file still
    // holds 4, and the deleted install_version is hidden although its row remains.
    EXPECT_EQ(Preferences::GetInt("count"), 5);
    EXPECT_EQ(Preferences::GetString("last"), "2024050607");
    EXPECT_EQ(Preferences::GetInt("last", -1), -1) << "the kinds stay apart";
    EXPECT_FALSE(Preferences::HasKey("install_version"));

    // Nothing of it reached the file.
    ResetEngineState();
    // The reset drops the default store and the session values with it, so these reads come from
    // the file again.
    EXPECT_EQ(Preferences::GetInt("count"), 4);
    EXPECT_FALSE(Preferences::HasKey("last"));
    EXPECT_EQ(Preferences::GetString("install_version"), "1.0.0");
}

// The same on a real read-only file system, where SQLite cannot create its shared-memory file:
// a bind mount in a private mount namespace of a child process.
TEST_F(SaveStoreRecoveryTest, AReadOnlyMountIsReadFromAndNeverWritten) {
    const std::string folder = Folder("mounted");
    MakeStore(folder);
    const std::string savedBytes = ReadBytes(folder + "/SaveData.db");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The order matters. Mounts are made private before the bind, so that it does not spread
        // to the parent's namespace. The read-only flag needs its own remount, because Linux
        // ignores it on the first bind call. Exit code 77 marks missing rights and becomes a skip
        // in the parent.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            ::_exit(77);
        // A gtest failure recorded in the child would be lost with the process, so a failed check
        // is reported as an exit code of its own and 0 means that they passed.
        int result = 0;
        try {
            auto store = SaveStore::OpenForPlay(folder);
            if (store->Mode() != SaveStoreMode::ReadOnly)
                result = 10;
            else if (store->LoadJson("P") != json{{"Level", 5}})
                result = 11;
            else {
                try {
                    // Only an IOException leaves the result at 0. A save that succeeds gives 12,
                    // and an exception of another type reaches the outer catch and gives 20.
                    store->SaveJson("P", json{{"Level", 6}});
                    result = 12;
                } catch (const IOException&) {
                }
            }
            store.reset();
            if (result == 0) {
                // The subfolder does not exist and cannot be created on the read-only mount, so
                // there is no file to read and the store has to live in memory.
                auto fresh = SaveStore::OpenForPlay(folder + "/sub");
                if (fresh->Mode() != SaveStoreMode::InMemory) result = 13;
            }
        } catch (...) {
            result = 20;
        }
        ::_exit(result);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Has to come before the check for 0, or a machine without mount rights would fail the test
    // instead of skipping it.
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no rights to make a mount namespace here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(folder + "/SaveData.db"), savedBytes);
    // No journal, shared-memory or set-aside file may have appeared beside the database.
    EXPECT_EQ(Names(folder), (std::set<std::string>{"SaveData.db"}));
}
