/*
 * Checks the SQLite-backed save store and the preferences that share it, mostly by writing through
 * one store and reading back through the same or a reopened one. Failures come in two kinds that
 * must stay apart: trouble with the file or the lock raises IOException, while stored text that
 * does not fit the record raises SaveStoreReadException. In both cases the value already stored
 * has to survive. Tests that go through SaveStore::Default() or Preferences call
 * ResetEngineState() to close the shared store, so that the next use opens it again.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "tests/engine/storage/StorageTestSupport.h"

using namespace engine;
using nlohmann::json;
using storagetest::StorageTest;

namespace {

// The optional name lets the tests tell null from an empty string, and the defaulted comparison
// covers the whole record, so a field lost on the way shows up.
struct Progress {
    std::int32_t Level = 1;
    std::optional<std::string> Name;
    std::vector<float> Times;
    bool operator==(const Progress&) const = default;
};

Progress AtLevel(std::int32_t level) {
    Progress p;
    p.Level = level;
    return p;
}

void ToJson(json& out, const Progress& p) {
    JsonWrite(out, "Level", p.Level);
    JsonWrite(out, "Name", p.Name);
    JsonWrite(out, "Times", p.Times);
}

void FromJson(const json& in, Progress& p) {
    JsonRead(in, "Level", p.Level);
    JsonRead(in, "Name", p.Name);
    JsonRead(in, "Times", p.Times);
}

// A record written against the library's own accessors, which throw its own exceptions.
struct Strict {
    int Value = 0;
};

void ToJson(json& out, const Strict& s) { out["Value"] = s.Value; }
// at() throws the JSON library's own out_of_range when the key is missing. The store has to turn
// that into its read error, which the unreadable-value test checks with {"Other":1}.
void FromJson(const json& in, Strict& s) { s.Value = in.at("Value").get<int>(); }

// If the read error derived from IOException, a handler for storage trouble would also swallow
// unreadable data, and the first catch in the unreadable-value test would take it.
static_assert(!std::is_base_of_v<IOException, SaveStoreReadException>);

// A second connection holding the write lock, as another process would.
class WriteLockHolder {
public:
    // BEGIN IMMEDIATE takes the write lock at once, without a write. The checks are EXPECT because
    // the ASSERT macros return from the function, which a constructor does not allow.
    explicit WriteLockHolder(const std::string& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &_db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Ends the transaction before closing, so the lock is free as soon as the holder's scope ends.
    ~WriteLockHolder() {
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(_db);
    }

private:
    sqlite3* _db = nullptr;
};

// Repeatable text that is not one repeated letter. 7919 % 26 is 15, so the letters run 'a', 'p',
// 'e' and so on, and the pattern starts over after 26 characters.
std::string Big(std::size_t size) {
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; i < size; ++i) text.push_back(static_cast<char>('a' + (i * 7919) % 26));
    return text;
}

}  // namespace

class SaveStoreTest : public StorageTest {};

TEST_F(SaveStoreTest, RecordRoundTripsAcrossReopenAndAbsentKeyGivesTheDefault) {
    Progress saved{12, std::nullopt, {0.1f, 2.5f}};
    {
        SaveStore store(_temp.Path());
        // The default comes back unchanged and is not stored, as the Exists check after it shows.
        EXPECT_EQ(store.LoadOrDefault("Progress", Progress{99, "fresh", {}}), (Progress{99, "fresh", {}}));
        EXPECT_FALSE(store.Exists("Progress"));
        store.Save("Progress", saved);
        EXPECT_TRUE(store.Exists("Progress"));
    }
    SaveStore store(_temp.Path());
    EXPECT_EQ(store.Path(), _temp.File("SaveData.db"));
    EXPECT_EQ(store.LoadOrDefault("Progress", Progress{}), saved);
    // The exact text is part of the contract: an absent name is written as null and not left out,
    // and 0.1f appears as 0.1, not as the longer digits of its double value.
    EXPECT_EQ(store.LoadRawText("Progress"), R"({"Level":12,"Name":null,"Times":[0.1,2.5]})");

    // An empty name has to come back as an empty string and not as the null saved before.
    saved.Name = "";
    store.Save("Progress", saved);
    EXPECT_EQ(store.LoadOrDefault("Progress", Progress{}), saved);

    // The result tells whether there was something to remove, so the second call gives false
    // without being an error.
    EXPECT_TRUE(store.Delete("Progress"));
    EXPECT_FALSE(store.Delete("Progress"));
    EXPECT_FALSE(store.Exists("Progress"));
    EXPECT_EQ(store.LoadJson("Progress"), std::nullopt);
}

TEST_F(SaveStoreTest, KeysAreDataNotSql) {
    SaveStore store(_temp.Path());
    // Pasted into a statement, this key would close the string literal and drop the table. Bound
    // as a value it is just another key, and so is the empty one.
    const std::string key = "x'); DROP TABLE SaveData; --";
    store.SaveJson(key, json{{"a", 1}});
    store.SaveJson("", json::array());
    EXPECT_EQ(store.LoadJson(key), (json{{"a", 1}}));
    EXPECT_EQ(store.LoadJson(""), json::array());
}

TEST_F(SaveStoreTest, SavingOneKeyLeavesAnotherKeysTextByteForByte) {
    SaveStore store(_temp.Path());
    // Spacing our own writer would never produce: any rewrite of this row would show.
    const std::string other = "{ \"Level\" : 3,\n  \"Times\" : [ 1.50 ] }";
    store.SaveRawText("Other", other);
    // The record grows from 0 to 1900 characters of name while another row is deleted and inserted
    // again, so storage around the untouched row keeps changing. The first Delete finds no row.
    for (int i = 0; i < 20; ++i) {
        store.Save("Progress", Progress{i, std::string(i * 100, 'x'), {}});
        store.Delete("Scratch");
        store.SaveJson("Scratch", json{{"i", i}});
    }
    EXPECT_EQ(store.LoadRawText("Other"), other);
    // The odd spacing still parses, and Name, which the text lacks, stays empty.
    EXPECT_EQ(store.LoadOrDefault("Other", Progress{}), (Progress{3, std::nullopt, {1.5f}}));
}

TEST_F(SaveStoreTest, UnreadableValueRaisesTheReadErrorNotTheIOError) {
    SaveStore store(_temp.Path());
    struct Row {
        const char* Text;
        std::function<void()> Load;
    };
    // In order: cut-off JSON, a wrong type for a field, an array where an object belongs, a
    // missing required key, and empty text. The lambdas run later, once the loop has stored the
    // matching text under "Bad".
    const std::vector<Row> rows = {
        {R"({"Level":)", [&] { store.LoadOrDefault("Bad", Progress{}); }},
        {R"({"Level":"three"})", [&] { store.LoadOrDefault("Bad", Progress{}); }},
        {R"([1,2])", [&] { store.LoadOrDefault("Bad", Progress{}); }},
        {R"({"Other":1})", [&] { store.LoadOrDefault("Bad", Strict{}); }},
        {"", [&] { store.LoadJson("Bad"); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Text);
        // Raw text is stored without being parsed, which is the only way to get such values in.
        store.SaveRawText("Bad", row.Text);
        try {
            row.Load();
            ADD_FAILURE() << "loaded";
        } catch (const IOException&) {
            ADD_FAILURE() << "reported as an IO failure";
        } catch (const SaveStoreReadException& e) {
            EXPECT_NE(std::string(e.what()).find("could not be read"), std::string::npos) << e.what();
        }
        // The text stays where it was, for setting aside.
        EXPECT_EQ(store.LoadRawText("Bad"), row.Text);
    }
}

TEST_F(SaveStoreTest, RecordThatCannotBeWrittenIsRefusedBeforeStoring) {
    SaveStore store(_temp.Path());
    store.Save("P", Progress{1, "ok", {}});
    // JSON has no form for infinity, and the bytes in the next case are not valid UTF-8. Both have
    // to be refused before the row is touched, so the record saved first is still there at the
    // end.
    EXPECT_THROW(store.Save("P", Progress{2, std::nullopt, {std::numeric_limits<float>::infinity()}}),
                 ArgumentException);
    EXPECT_THROW(store.Save("P", Progress{2, std::string("\xff\xfe"), {}}), ArgumentException);
    EXPECT_EQ(store.LoadOrDefault("P", Progress{}), (Progress{1, "ok", {}}));
}

TEST_F(SaveStoreTest, UnopenableStoreRaisesIOException) {
    // Creates a folder named SaveData.db, so the path exists but cannot be opened as a file.
    std::filesystem::create_directories(_temp.File("folder-in-the-way/SaveData.db"));
    {
        // The inner scopes close the streams, so the contents are on disk before a store tries to
        // open them.
        std::ofstream garbage(_temp.File("garbage.db"), std::ios::binary);
        garbage << std::string(4096, 'G');
    }
    {
        std::ofstream file(_temp.File("plain-file"));
        file << "x";
    }
    // The constructor takes a folder and adds the file name, while Open takes the path of the file
    // itself. The read-only case must fail because such an open may not create a missing file.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"a folder where the file should be", [&] { SaveStore store(_temp.File("folder-in-the-way")); }},
        {"not a database", [&] { SaveStore::Open(_temp.File("garbage.db")); }},
        {"folder below a file", [&] { SaveStore store(_temp.File("plain-file/sub")); }},
        {"missing folder", [&] { SaveStore::Open(_temp.File("nowhere/SaveData.db")); }},
        {"read-only and missing", [&] { SaveStore::Open(_temp.File("absent.db"), {.ReadOnly = true}); }},
    };
    for (const auto& [name, open] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(open(), IOException);
    }
}

TEST_F(SaveStoreTest, FailedSavesRaiseIOExceptionAndKeepTheStoredValue) {
    const std::string path = _temp.File("SaveData.db");
    // The temporary store is destroyed at the end of this statement, so the file is closed before
    // it is opened with other options.
    SaveStore(_temp.Path()).SaveRawText("P", R"({"Level":5})");

    {
        auto readOnly = SaveStore::Open(path, {.ReadOnly = true});
        EXPECT_EQ(readOnly->LoadOrDefault("P", Progress{}).Level, 5);
        EXPECT_THROW(readOnly->Save("P", AtLevel(6)), IOException);
        EXPECT_THROW(readOnly->Delete("P"), IOException);
        EXPECT_THROW(readOnly->SavePreferenceInt("n", 1), IOException);
    }
    {
        // No room to grow, as on a full disk.
        auto full = SaveStore::Open(path, {.MaxPageCount = 1});
        try {
            // SQLite does not let the page limit fall below the current size of the file, so a
            // limit of 1 freezes the file as it is: the small value stays readable, but 200 KiB of
            // new text finds no room.
            full->SaveRawText("P", json(Big(200 * 1024)).dump());
            ADD_FAILURE() << "saved";
        } catch (const IOException& e) {
            EXPECT_NE(std::string(e.what()).find("full"), std::string::npos) << e.what();
        }
        EXPECT_THROW(full->SaveRawText("Q", json(Big(200 * 1024)).dump()), IOException);
        EXPECT_EQ(full->LoadRawText("P"), R"({"Level":5})");
        EXPECT_FALSE(full->Exists("Q"));
    }
    SaveStore store(_temp.Path());
    EXPECT_EQ(store.LoadRawText("P"), R"({"Level":5})");
    // The same text that failed above now fits, because the page limit belonged to the closed
    // connection and is not kept in the file.
    store.SaveRawText("Q", json(Big(200 * 1024)).dump());
    EXPECT_TRUE(store.Exists("Q"));
}

TEST_F(SaveStoreTest, LockedDatabaseRaisesIOExceptionAfterTheBusyTimeout) {
    SaveStore store(_temp.Path(), {.BusyTimeout = std::chrono::milliseconds(50)});
    store.Save("P", AtLevel(5));
    {
        WriteLockHolder lock(store.Path());
        auto started = std::chrono::steady_clock::now();
        try {
            store.Save("P", AtLevel(6));
            ADD_FAILURE() << "saved";
        } catch (const IOException& e) {
            EXPECT_NE(std::string(e.what()).find("locked"), std::string::npos) << e.what();
        }
        EXPECT_THROW(store.Delete("P"), IOException);
        // Two calls wait about 50 ms each, so two seconds leaves room for a slow machine and still
        // catches a timeout that was not applied.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
        // Readers are not blocked in the WAL journal.
        EXPECT_EQ(store.LoadOrDefault("P", Progress{}).Level, 5);
    }
    // The same store has to work again once the lock is gone. A failed save must not leave a
    // transaction open on it.
    store.Save("P", AtLevel(7));
    EXPECT_EQ(store.LoadOrDefault("P", Progress{}).Level, 7);
}

TEST_F(SaveStoreTest, DefaultStoreFollowsThePersistentPathAfterTheReset) {
    const std::string first = _temp.File("first");
    const std::string second = _temp.File("second");
    // The path is set before the reset, so the next Default() call opens its store in the new
    // folder.
    Application::SetPersistentDataPath(first);
    ResetEngineState();
    SaveStore::Default().Save("P", AtLevel(3));
    EXPECT_EQ(SaveStore::Default().Path(), first + "/SaveData.db");

    Application::SetPersistentDataPath(second);
    ResetEngineState();
    // Finding "P" here would mean the store of the first folder was still in use.
    EXPECT_FALSE(SaveStore::Default().Exists("P"));

    Application::SetPersistentDataPath(first);
    ResetEngineState();
    EXPECT_EQ(SaveStore::Default().LoadOrDefault("P", Progress{}).Level, 3);
}

// The game opens its store beside the window's opening: Default() gives that store, or the one
// of wherever the persistent path points by then, and a damaged file is set aside as ever.
TEST_F(SaveStoreTest, ADefaultStoreOpenedAheadIsTheOneDefaultGives) {
    const std::string first = _temp.File("first");
    const std::string second = _temp.File("second");
    Application::SetPersistentDataPath(first);
    ResetEngineState();
    SaveStore::Default().Save("P", AtLevel(3));

    ResetEngineState();
    SaveStore::OpenDefaultAhead();
    // A repeated call before the store is used has to be harmless.
    SaveStore::OpenDefaultAhead();
    EXPECT_EQ(SaveStore::Default().LoadOrDefault("P", Progress{}).Level, 3);
    EXPECT_EQ(SaveStore::Default().Path(), first + "/SaveData.db");

    ResetEngineState();
    SaveStore::OpenDefaultAhead();
    // The path moves after the early open and without a reset, so Default() has to notice that the
    // store opened ahead belongs to the old folder and open the one for the new path.
    Application::SetPersistentDataPath(second);
    EXPECT_EQ(SaveStore::Default().Path(), second + "/SaveData.db");
    EXPECT_FALSE(SaveStore::Default().Exists("P"));

    // A reset while it opens waits for it and closes it.
    SaveStore::OpenDefaultAhead();
    ResetEngineState();
    SaveStore::OpenDefaultAhead();
    ResetEngineState();

    // Written right after a reset, so no open store holds the file while it is replaced.
    FileSystem::WriteFileAtomic(second + "/SaveData.db", "not a database");
    SaveStore::OpenDefaultAhead();
    EXPECT_TRUE(SaveStore::Default().ReplacedDamagedFile());
    EXPECT_FALSE(SaveStore::Default().Exists("P"));
}

TEST_F(SaveStoreTest, PreferencesKeepStringsAndIntsApartAndPersist) {
    Preferences::SetString("install_version", "1.2.0");
    Preferences::SetInt("launches", std::numeric_limits<std::int32_t>::min());
    Preferences::SetString("empty", "");
    Preferences::Save();

    // What is read below has to come from the file. The lowest 32-bit value checks that the whole
    // range survives.
    ResetEngineState();  // reopens the default store
    EXPECT_EQ(Preferences::GetString("install_version"), "1.2.0");
    EXPECT_EQ(Preferences::GetInt("launches", 4), std::numeric_limits<std::int32_t>::min());
    EXPECT_TRUE(Preferences::HasKey("empty"));
    // A stored empty string counts as present, so the fallback is not used.
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    // The other kind reads as absent.
    EXPECT_EQ(Preferences::GetInt("install_version", 4), 4);
    EXPECT_EQ(Preferences::GetString("launches", "none"), "none");

    // Writes an int under a name that already holds a string, and the int read then has to find
    // it.
    Preferences::SetInt("install_version", 2);
    EXPECT_EQ(Preferences::GetInt("install_version"), 2);
    Preferences::DeleteKey("launches");
    EXPECT_FALSE(Preferences::HasKey("launches"));
    EXPECT_EQ(Preferences::GetInt("launches", 9), 9);

    // Preference keys and save keys do not share a table.
    EXPECT_FALSE(SaveStore::Default().Exists("install_version"));
}
