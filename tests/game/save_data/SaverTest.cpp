/*
 * Runs the savers against a SaveStore in a temporary folder: a test changes the record behind
 * Instance().Data(), calls Save(), and often calls Restart() so that the next read must come from
 * the store. The other tests disturb one step of that path with partial or unreadable text, a
 * read-only store, or a folder that cannot be made. Text written or read through
 * SaveStore::Default() goes round the savers' cached records, which is how a test tells what is in
 * memory from what is stored. SaveRecordsTogether is covered as the way to write several records
 * and delete others at once.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/storage/SaveStore.h"
#include "game/foundation/save_data/AnniversaryDataSaver.h"
#include "game/foundation/save_data/BoardDataSaver.h"
#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/foundation/save_data/DailyChallengeDataSaver.h"
#include "game/foundation/save_data/EventDataSaver.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/MetaGameDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/foundation/save_data/PuzzlePackDataSaver.h"
#include "game/foundation/save_data/SettingDataSaver.h"
#include "tests/game/save_data/SaveDataTestSupport.h"

namespace {

using namespace Game;
using namespace Game::SaveData;
using engine::DateTime;
using engine::SaveStore;

class SaverTest : public savedatatest::SaveDataTest {};

// Collects the top-level names only; names inside nested objects are not looked at. Being a set,
// it makes the comparison independent of the order in which fields are written.
std::set<std::string> FieldNames(const nlohmann::json& json) {
    std::set<std::string> names;
    for (const auto& [name, value] : json.items()) names.insert(name);
    return names;
}

// Fills a record with values that differ from a new one, saves it, restarts, reads it back.
struct RoundTripCase {
    std::string Key;
    // The complete list of top-level names, not a sample: adding, dropping or renaming a field of
    // a record has to be matched here.
    std::vector<std::string> Fields;
    std::function<nlohmann::json()> FillAndSave;
    std::function<nlohmann::json()> Reload;
};

// Builds a table row for one saver. The record type is deduced from Data(), so fill receives a
// reference to the cached record itself and its changes are what Save() writes. Both lambdas call
// Instance() when they run, not when the table is built, so Reload sees the state left by
// Restart().
template <class TSaver>
RoundTripCase Case(std::vector<std::string> fields, std::function<void(decltype(TSaver::Instance().Data())&)> fill) {
    return {TSaver::Key(), std::move(fields),
            [fill] {
                fill(TSaver::Instance().Data());
                TSaver::Instance().Save();
                // Returned from memory after the save, so the later comparison sets the record as
                // it was filled against the record as it was read back.
                return engine::JsonWrite(TSaver::Instance().Data());
            },
            [] { return engine::JsonWrite(TSaver::Instance().Data()); }};
}

TEST_F(SaverTest, EveryRecordComesBackWholeFromTheStore) {
    const DateTime someTime(2024, 10, 3, 14, 5, 6, engine::DateTimeKind::Utc);
    const std::vector<RoundTripCase> cases = {
        Case<PlayerDataSaver>({"Level",
                               "LastNewClearedNormalLevel",
                               "LastNewClearedDifficulty",
                               "IsWaitingHomePuzzleCheck",
                               "DailyChallengeLevel",
                               "DailyChallengeCheckedDay",
                               "DailyChallengeNotificationDialogShown",
                               "HintNum",
                               "GemNum",
                               "StarNum",
                               "IsFirstOpenDailyChallenge",
                               "DailyBonusLastReceivedAt",
                               "DailyChallengeLastClearAt",
                               "LifeFullRecoveryTime",
                               "UnlimitedLifeEndTime",
                               "SkinData",
                               "ChallengeData",
                               "RewardVideoViewingData",
                               "CompleteNum",
                               "ConvertedLevelProgressToStar"},
                              [&](PlayerData& d) {
                                  d.Level = 41;
                                  d.LastNewClearedNormalLevel = 40;
                                  d.LastNewClearedDifficulty = Difficulty::Expert;
                                  d.IsWaitingHomePuzzleCheck = true;
                                  d.DailyChallengeLevel = 7;
                                  d.DailyChallengeCheckedDay = 6;
                                  d.DailyChallengeNotificationDialogShown = true;
                                  d.HintNum = 9;
                                  d.GemNum = 12345;
                                  d.StarNum = 17;
                                  d.IsFirstOpenDailyChallenge = false;
                                  d.DailyBonusLastReceivedAt = someTime;
                                  // The four date-times all differ, here by a single tick, so a
                                  // value that is read into a neighbouring field or loses its last
                                  // digits on reading does not compare equal.
                                  d.DailyChallengeLastClearAt = someTime.AddTicks(1);
                                  d.LifeFullRecoveryTime = someTime.AddHours(1);
                                  d.UnlimitedLifeEndTime = someTime.AddHours(2);
                                  d.SkinData.SelectSkin(SkinKey::Trail03);
                                  d.ChallengeData.SetHighScore(2, 900);
                                  d.RewardVideoViewingData.AddPuzzlePackViewingCount(PuzzlePackKey::Dogs);
                                  d.CompleteNum = 88;
                                  d.ConvertedLevelProgressToStar = true;
                              }),
        Case<SettingDataSaver>({"HapticEnabled", "SoundEnabled", "Difficulty", "IsRotationMode", "IsGrayscaleMode"},
                               [](SettingData& d) {
                                   d.HapticEnabled = false;
                                   d.SoundEnabled = false;
                                   d.Difficulty = Difficulty::Hard;
                                   d.IsRotationMode = true;
                                   d.IsGrayscaleMode = true;
                               }),
        Case<BoardDataSaver>({"GameMode", "Level", "Difficulty", "PuzzlePackKey", "EventKey", "Moves", "PieceDataList",
                              "HistoryOfSwapDataList", "IsGrayscaleMode", "IsRotateMode", "CustomBoardTemplateName",
                              "CustomBoardTextureFileName", "SavedVersion"},
                             [](BoardData& d) {
                                 d.GameMode = GameMode::Event;
                                 d.Level = 3;
                                 d.Difficulty = Difficulty::Expert;
                                 d.PuzzlePackKey = PuzzlePackKey::Cats;
                                 d.EventKey = EventKey::Halloween;
                                 d.Moves = 12;
                                 // 1.5 and -2.25 are exact in binary and 0.1f is not, so digits
                                 // lost while reading the number back would show. The second piece
                                 // covers a position and a last value of zero.
                                 d.PieceDataList = std::vector<PieceData>{{"Piece.001", {1.5f, -2.25f, 0.1f}, 2},
                                                                          {"Piece.002", {0, 0, 0}, 0}};
                                 d.HistoryOfSwapDataList = std::vector<HistoryOfSwapData>{{"Piece.001", "Piece.002"}};
                                 d.IsGrayscaleMode = true;
                                 d.IsRotateMode = true;
                                 d.CustomBoardTemplateName = "Pieces_24_B";
                                 d.CustomBoardTextureFileName = "AAAAAAAAAAAAAAAAAAAAAA.jpg";
                                 d.SavedVersion = "1.4.2";
                             }),
        Case<LevelDataSaver>({"LevelMap"},
                             [](LevelData& d) {
                                 // Level 1 gets two difficulties and level 250 one, so the map has
                                 // to keep several marks under one level and cope with a gap
                                 // between levels.
                                 d.SetCompleted(1, Difficulty::Normal);
                                 d.SetCompleted(1, Difficulty::Hard);
                                 d.SetCompleted(250, Difficulty::Expert);
                             }),
        Case<DailyChallengeDataSaver>({"LevelMap"},
                                      [](DailyChallengeData& d) { d.SetCompleted(4, Difficulty::Normal); }),
        Case<EventDataSaver>({"LevelDataMap"},
                             [](EventData& d) {
                                 d.SetCompleted(EventKey::Christmas, 2, Difficulty::Hard);
                                 d.SetCompleted(EventKey::TropicalParadise, 1, Difficulty::Normal);
                             }),
        Case<PuzzlePackDataSaver>({"LevelDataMap"},
                                  [](PuzzlePackData& d) {
                                      d.CreateData(PuzzlePackKey::Aerial);
                                      // A removal has to survive the restart as well as an
                                      // addition; HasPuzzlePack(Lirvane) is checked to be false
                                      // after the reload.
                                      d.DeleteData(PuzzlePackKey::Lirvane);
                                      d.SetCompleted(PuzzlePackKey::Aerial, 5, Difficulty::Normal);
                                  }),
        Case<MetaGameDataSaver>({"_metaGameDataMap", "CurrentRoomKey"},
                                [](MetaGameData& d) {
                                    // These three calls leave Room2 as the current room, which the
                                    // spot check on CurrentRoomKey relies on after the reload.
                                    d.SetUnlockedCount(RoomKey::Room1, 10);
                                    d.UnlockRoomProp(RoomKey::Room2);
                                    d.UnlockRoom();
                                }),
        Case<AnniversaryDataSaver>({"AnniversaryNumber", "DailyBonusLastReceivedAt", "DailyBonusReceivedCount",
                                    "ClearLevelCount", "IsClearLevelCountingStarted", "LimitedLevel"},
                                   [&](AnniversaryData& d) {
                                       d.AnniversaryNumber = 2;
                                       d.DailyBonusLastReceivedAt = someTime;
                                       d.DailyBonusReceivedCount = 4;
                                       d.ClearLevelCount = 39;
                                       d.IsClearLevelCountingStarted = true;
                                       d.LimitedLevel = 6;
                                   }),
        Case<CustomPuzzleDataSaver>(
            {"CustomPuzzleDataList", "ReportedNameList", "SelectedPieceShapeTypeInDialog", "SelectedPieceCountInDialog",
             "IsRotationModeInDialog", "IsGrayscaleModeInDialog", "PendingCloudDeleteList"},
            [](CustomPuzzlePlayerData& d) {
                d.AddData(CustomPuzzleData("MyIRAFVEd2aImaq7zN3u_w.jpg", "Pieces_35_C", false));
                d.AddData(CustomPuzzleData("received.jpg", "Pieces_15_A", true));
                // Changes only the first of the two puzzles. HasValidFileInWebStorage() is asked
                // about that one after the restart, so the state has to be stored with the entry.
                d.ChangeToUploadedState("MyIRAFVEd2aImaq7zN3u_w.jpg");
                d.AddReportedName("bad-one");
                d.SelectedPieceShapeTypeInDialog = PieceShapeType::Hexagon;
                d.SelectedPieceCountInDialog = 48;
                d.IsRotationModeInDialog = true;
                d.IsGrayscaleModeInDialog = true;
            }),
    };
    // Guards against a row being dropped from the table unnoticed; a new saver's row has to raise
    // this number.
    ASSERT_EQ(cases.size(), 10u);

    std::vector<nlohmann::json> saved;
    // All the records are saved before the single restart, so they lie in the store side by side.
    // Two savers sharing a key would overwrite each other and fail on reload.
    for (const auto& c : cases) saved.push_back(c.FillAndSave());
    Restart();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Key);
        nlohmann::json loaded = cases[i].Reload();
        // Both sides come from JsonWrite, so a field that it leaves out would be absent from both
        // and still compare equal. The check of the field names below closes that gap.
        EXPECT_EQ(loaded, saved[i]);
        EXPECT_EQ(FieldNames(loaded), std::set<std::string>(cases[i].Fields.begin(), cases[i].Fields.end()));
        EXPECT_TRUE(SaveStore::Default().Exists(cases[i].Key));
    }
    // Spot checks that the values are the filled ones, not defaults that happen to agree.
    EXPECT_EQ(PlayerDataSaver::Instance().Data().GemNum, 12345);
    EXPECT_EQ(PlayerDataSaver::Instance().Data().LifeFullRecoveryTime, someTime.AddHours(1));
    EXPECT_EQ(PlayerDataSaver::Instance().Data().SkinData.GetSelectedTrail(), SkinKey::Trail03);
    EXPECT_FLOAT_EQ((*BoardDataSaver::Instance().Data().PieceDataList)[0].CurrentPosition.y, -2.25f);
    EXPECT_TRUE(EventDataSaver::Instance().Data().IsCompleted(EventKey::Christmas, 2, Difficulty::Hard));
    EXPECT_FALSE(PuzzlePackDataSaver::Instance().Data().HasPuzzlePack(PuzzlePackKey::Lirvane));
    EXPECT_EQ(MetaGameDataSaver::Instance().Data().CurrentRoomKey, RoomKey::Room2);
    EXPECT_TRUE(
        CustomPuzzleDataSaver::Instance().Data().GetData("MyIRAFVEd2aImaq7zN3u_w.jpg")->HasValidFileInWebStorage());
}

TEST_F(SaverTest, ANewRecordHasItsDefaultsAndIsNotStoredUntilSaved) {
    auto& saver = PlayerDataSaver::Instance();
    EXPECT_EQ(&saver, &PlayerDataSaver::Instance());
    PlayerData& data = saver.Data();
    EXPECT_EQ(data.Level, 1);
    EXPECT_EQ(data.HintNum, 3);
    EXPECT_EQ(data.GemNum, 0);
    EXPECT_TRUE(data.IsFirstOpenDailyChallenge);
    // The two life times of a new record start at the pinned present, while the two dates below
    // start at DateTime::MinValue(). The exact comparison works only because the clock stands
    // still.
    EXPECT_EQ(data.LifeFullRecoveryTime.Ticks(), NowTicks);
    EXPECT_EQ(data.UnlimitedLifeEndTime.Ticks(), NowTicks);
    EXPECT_EQ(data.DailyBonusLastReceivedAt, DateTime::MinValue());
    EXPECT_EQ(data.DailyChallengeLastClearAt, DateTime::MinValue());
    EXPECT_EQ(&data, &saver.Data()) << "loaded once, then cached";
    // Reading creates the record in memory only. Exists() asks about the store, so it stays false
    // until the first Save().
    EXPECT_FALSE(saver.Exists());

    saver.Save();
    EXPECT_TRUE(saver.Exists());
    EXPECT_FALSE(saver.LastSaveFailed());
}

TEST_F(SaverTest, SavingARecordThatWasNeverReadStoresANewOne) {
    // There is no Data() call first, so Save() itself has to provide a record to write.
    LevelDataSaver::Instance().Save();
    // Compares the exact text: compact JSON without spaces, and an empty map written as {} rather
    // than left out or null.
    EXPECT_EQ(SaveStore::Default().LoadRawText("LevelData"), std::optional<std::string>(R"({"LevelMap":{}})"));
}

TEST_F(SaverTest, DeleteRemovesTheKeyAndTheNextReadStartsAfresh) {
    auto& saver = SettingDataSaver::Instance();
    saver.Data().SoundEnabled = false;
    saver.Save();
    saver.Delete();
    EXPECT_FALSE(saver.Exists());
    // SoundEnabled was false in memory before the delete, so a true here shows that Delete() also
    // gave up the cached record. The restart below then shows that the store holds no old copy
    // either.
    EXPECT_TRUE(saver.Data().SoundEnabled);
    Restart();
    EXPECT_TRUE(SettingDataSaver::Instance().Data().SoundEnabled);
}

TEST_F(SaverTest, EachRecordHasItsOwnKey) {
    EXPECT_EQ(CustomPuzzleDataSaver::Key(), "CustomPuzzlePlayerData");
    EXPECT_EQ(PlayerDataSaver::Key(), "PlayerData");
    CustomPuzzleDataSaver::Instance().Save();
    EXPECT_TRUE(SaveStore::Default().Exists("CustomPuzzlePlayerData"));
    // The key follows the name of the record type, CustomPuzzlePlayerData, and not that of the
    // saver. A key derived from the saver's name would lose sight of records stored under the
    // present one.
    EXPECT_FALSE(SaveStore::Default().Exists("CustomPuzzleDataSaver"));

    // Saving one record neither writes nor reloads another.
    PlayerDataSaver::Instance().Data().GemNum = 5;
    // Puts 77 in the store behind a cached 5. After the settings are saved, a cached 5 shows that
    // nothing was reloaded and a stored 77 shows that the player record was not written along with
    // them.
    SaveStore::Default().SaveRawText("PlayerData", R"({"GemNum":77})");
    SettingDataSaver::Instance().Save();
    EXPECT_EQ(PlayerDataSaver::Instance().Data().GemNum, 5);
    EXPECT_EQ(SaveStore::Default().LoadRawText("PlayerData"), std::optional<std::string>(R"({"GemNum":77})"));
    EXPECT_FALSE(SaveStore::Default().Exists("BoardData"));
}

TEST_F(SaverTest, AFieldMissingFromTheStoredTextKeepsItsDefault) {
    SaveStore::Default().SaveRawText("PlayerData", R"({"GemNum":250})");
    auto& data = PlayerDataSaver::Instance().Data();
    EXPECT_EQ(data.GemNum, 250);
    EXPECT_EQ(data.HintNum, 3);
    // A partial record is a valid one and must not be quarantined. With the clock pinned, the name
    // that a set-aside copy would have is known exactly.
    EXPECT_FALSE(SaveStore::Default().Exists("PlayerData.corrupt." + std::to_string(NowTicks)));
}

// The store turns read-only under a running game (a full or failing disk behaves the same).
class ReadOnlyStoreTest : public SaverTest {
protected:
    // Opens a second store on the same path, read-only, and points the savers at it. Call it after
    // the saves that should succeed; from then on Save() and Delete() through a saver fail until
    // the override is cleared.
    void MakeStoreReadOnly() {
        _readOnly = SaveStore::Open(SaveStore::Default().Path(), {.ReadOnly = true});
        SaverStore::SetOverrideForTests(_readOnly.get());
    }
    void TearDown() override {
        // The override is a bare pointer to the store that _readOnly owns, so it has to be cleared
        // before the reset. The other way round, the savers would be left pointing at a destroyed
        // store while the base fixture shuts down.
        SaverStore::SetOverrideForTests(nullptr);
        _readOnly.reset();
        SaverTest::TearDown();
    }
    std::unique_ptr<SaveStore> _readOnly;
};

TEST_F(ReadOnlyStoreTest, AFailedSaveWarnsKeepsTheChangeInMemoryAndIsReported) {
    auto& saver = PlayerDataSaver::Instance();
    saver.Data().GemNum = 40;
    saver.Save();
    MakeStoreReadOnly();

    saver.Data().GemNum = 70;
    // The failure reaches the caller through LastSaveFailed() and the log, not as an exception, so
    // play can go on with 70 gems in memory.
    EXPECT_NO_THROW(saver.Save());
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "Save failed.IOException"));
    EXPECT_EQ(saver.Data().GemNum, 70);
    EXPECT_TRUE(saver.LastSaveFailed());
    EXPECT_TRUE(SaveHealth::HasUnsavedRecord());
    // Read from the store rather than from the saver: the 40 of the last good save is still there,
    // so the failed write did not damage it.
    EXPECT_EQ(_readOnly->LoadOrDefault("PlayerData", PlayerData{}).GemNum, 40);

    // The disk recovers: the next save writes the change and clears the report.
    SaverStore::SetOverrideForTests(nullptr);
    // No new change is made before this save. The 70 still held in memory is what gets written,
    // which is why a failed save must not undo the change.
    saver.Save();
    EXPECT_FALSE(saver.LastSaveFailed());
    EXPECT_FALSE(SaveHealth::HasUnsavedRecord());
    EXPECT_EQ(SaveStore::Default().LoadOrDefault("PlayerData", PlayerData{}).GemNum, 70);
}

TEST_F(ReadOnlyStoreTest, AFailedDeleteWarnsAndLeavesTheOldRecordReadable) {
    auto& saver = BoardDataSaver::Instance();
    saver.Data().Level = 12;
    saver.Data().PieceDataList = std::vector<PieceData>{};
    saver.Save();
    MakeStoreReadOnly();

    EXPECT_NO_THROW(saver.Delete());
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "Delete failed.IOException"));
    // A delete that fails must not leave the game with a blank board while the old one is still
    // stored; memory and store have to agree on level 12.
    EXPECT_EQ(saver.Data().Level, 12);
    EXPECT_TRUE(saver.Exists());
}

TEST_F(SaverTest, RecordsSavedTogetherAreStoredInOneCommitWithTheDeletes) {
    // The board is saved first so that the delete in the batch has a stored record to remove.
    BoardDataSaver::Instance().Data().Level = 5;
    BoardDataSaver::Instance().Save();
    PlayerDataSaver::Instance().Data().GemNum = 25;
    // A changed copy goes to the store; the cached record is left as it was.
    LevelData granted = LevelDataSaver::Instance().Data();
    granted.SetCompleted(3, Difficulty::Normal);

    // The player record goes in from the saver's cache, the level record from the caller's own
    // copy through the static BatchWriteOf. The second list holds keys to delete in the same
    // commit.
    EXPECT_TRUE(SaveRecordsTogether({PlayerDataSaver::Instance().BatchWrite(), LevelDataSaver::BatchWriteOf(granted)},
                                    {BoardDataSaver::Key()}));

    // BatchWriteOf does not touch the cached record, so until LevelData is read afresh the saver
    // and the store differ on level 3. A caller that wants the clear to count in the running game
    // has to apply it to Data() too.
    EXPECT_FALSE(LevelDataSaver::Instance().Data().IsCompleted(3, Difficulty::Normal));
    auto& store = SaveStore::Default();
    EXPECT_EQ(store.LoadOrDefault("PlayerData", PlayerData{}).GemNum, 25);
    EXPECT_TRUE(store.LoadOrDefault("LevelData", LevelData{}).IsCompleted(3, Difficulty::Normal));
    EXPECT_FALSE(store.Exists("BoardData"));
    EXPECT_FALSE(SaveHealth::HasUnsavedRecord());
}

TEST_F(ReadOnlyStoreTest, RecordsSavedTogetherOnAFailingStoreStoreNoneAndAreReported) {
    PlayerDataSaver::Instance().Data().GemNum = 10;
    PlayerDataSaver::Instance().Save();
    MakeStoreReadOnly();

    PlayerDataSaver::Instance().Data().GemNum = 90;
    MetaGameDataSaver::Instance().Data();
    // Reports the failure by returning false. Neither record gets through: the stored player keeps
    // 10 gems and no MetaGameData key appears, while the 90 stays in memory for a later save.
    EXPECT_FALSE(
        SaveRecordsTogether({PlayerDataSaver::Instance().BatchWrite(), MetaGameDataSaver::Instance().BatchWrite()}));

    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "Save failed.IOException"));
    EXPECT_TRUE(SaveHealth::HasUnsavedRecord());
    EXPECT_EQ(PlayerDataSaver::Instance().Data().GemNum, 90);
    EXPECT_EQ(_readOnly->LoadOrDefault("PlayerData", PlayerData{}).GemNum, 10);
    EXPECT_FALSE(_readOnly->Exists("MetaGameData"));
}

TEST_F(SaverTest, AStoreThatCannotBeCreatedPlaysOnInMemory) {
    // A file stands where the save folder should be made.
    const std::string blocker = _temp.Path() + "/blocker";
    std::FILE* file = std::fopen(blocker.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    // The path now runs through an ordinary file, so the folder cannot be made whatever rights the
    // test runs with. It is set before this test first uses a saver.
    engine::Application::SetPersistentDataPath(blocker + "/data");

    EXPECT_TRUE(SettingDataSaver::Instance().Data().SoundEnabled);
    SettingDataSaver::Instance().Data().SoundEnabled = false;
    SettingDataSaver::Instance().Save();
    // With no store on disk a save into memory still counts as done, so LastSaveFailed() says
    // nothing about the loss to come. IsProgressKept() is the call that tells it.
    EXPECT_FALSE(SettingDataSaver::Instance().LastSaveFailed());
    EXPECT_FALSE(SaveHealth::IsProgressKept());
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Error, blocker + "/data/SaveData.db"));
}

TEST_F(SaverTest, AnUnreadableRecordIsSetAsideAndANewOneStarts) {
    // In the second row Level is valid but is still expected to come back as 1: one bad field
    // discards the whole record. 99999999999 is beyond the 32-bit maximum of 2147483647, and the
    // date-time is one tick past the last one the calendar has, 3155378975999999999.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not JSON", "{\"GemNum\": 12"},
        {"a field of the wrong type", R"({"GemNum":"many","Level":9})"},
        {"an integer out of range", R"({"GemNum":99999999999})"},
        {"a date-time past the calendar", R"({"LifeFullRecoveryTime":3155378976000000000})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // Drops the record cached by the previous case; without this, Data() below would return it
        // and never look at the new text.
        Restart();
        // Gives each case a quarantine name of its own. At an unchanged time the name would
        // already be taken by the case before.
        _nowTicks += 1;
        _log->Clear();
        SaveStore::Default().SaveRawText("PlayerData", text);

        PlayerData& data = PlayerDataSaver::Instance().Data();
        EXPECT_EQ(data.GemNum, 0);
        EXPECT_EQ(data.Level, 1);
        const std::string quarantine = "PlayerData.corrupt." + std::to_string(_nowTicks);
        // The set-aside copy is the stored text unchanged, character for character, so nothing of
        // the player's data is lost by starting anew.
        EXPECT_EQ(SaveStore::Default().LoadRawText(quarantine), std::optional<std::string>(text));
        // The bad text has left the main key, so the next start finds no record there instead of
        // failing on the same text again.
        EXPECT_FALSE(PlayerDataSaver::Instance().Exists());
        EXPECT_TRUE(_log->Contains(engine::LogLevel::Error, quarantine));
    }
}

TEST_F(SaverTest, ASecondQuarantineAtTheSameMomentKeepsTheFirstCopy) {
    SaveStore::Default().SaveRawText("EventData", "first");
    EventDataSaver::Instance().Data();
    Restart();
    SaveStore::Default().SaveRawText("EventData", "second");
    EventDataSaver::Instance().Data();

    // Both reads happen at the same pinned tick, so both copies want this name. The first keeps it
    // and the second gets \".1\" added, which leaves both texts readable.
    const std::string base = "EventData.corrupt." + std::to_string(NowTicks);
    EXPECT_EQ(SaveStore::Default().LoadRawText(base), std::optional<std::string>("first"));
    EXPECT_EQ(SaveStore::Default().LoadRawText(base + ".1"), std::optional<std::string>("second"));
}

}  // namespace
