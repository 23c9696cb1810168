/*
 * Checks the rules of the saved records for skins, challenges, boards, levels, events, packs,
 * rooms and custom puzzles, with no screen involved. A test changes a record through its own
 * methods and reads it back through getters, or through its JSON where the question is which
 * entries exist. Some getters add the entry they look for, so the order of calls inside a test is
 * part of what it checks. Refused operations are recognised by their log lines. Tests that depend
 * on a last level register a level list first.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/foundation/save_data/BoardData.h"
#include "game/foundation/save_data/CustomPuzzlePlayerData.h"
#include "game/foundation/save_data/EventData.h"
#include "game/foundation/save_data/LevelData.h"
#include "game/foundation/save_data/MetaGameData.h"
#include "game/foundation/save_data/PlayerData.h"
#include "game/foundation/save_data/PuzzlePackData.h"
#include "tests/game/save_data/SaveDataTestSupport.h"

namespace {

using namespace Game;
using namespace Game::SaveData;
using engine::DateTime;
using engine::LogLevel;

class RecordsTest : public savedatatest::SaveDataTest {
protected:
    // Counts the stored rows through the JSON, because asking a getter could add rows and change
    // the answer.
    static std::size_t SkinEntries(const SkinData& skins) { return Json(skins)["_skinDataMap"].size(); }
    // Tells one matching line from several, which a plain Contains on the log cannot do.
    int CountLines(LogLevel level, const std::string& text) const {
        int n = 0;
        for (const auto& line : _log->Lines(level))
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(RecordsTest, ANewSkinRecordStartsWithTheFourInUseAndThreeOwnedFrames) {
    SkinData skins;
    EXPECT_EQ(skins.GetSelectedFrame(), SkinKey::FrameNone);
    // The defaults are not written when the record is made; rows appear as getters walk the keys.
    // This count has to come before the other getters, which would add rows of their own.
    EXPECT_EQ(SkinEntries(skins), 1u) << "the walk stops at FrameNone, the first frame";
    EXPECT_TRUE(skins.HasSkin(SkinKey::Frame06));
    // Owned and selected are separate: Frame06 may be used but FrameNone is the one in use.
    EXPECT_FALSE(skins.IsSelectedSkin(SkinKey::Frame06));
    EXPECT_FALSE(skins.HasSkin(SkinKey::Frame02));
    EXPECT_EQ(skins.GetSelectedBackground(), SkinKey::Bg00);
    EXPECT_EQ(skins.GetSelectedTrail(), SkinKey::TrailNone);
    EXPECT_EQ(skins.GetSelectedSuccessEffect(), SkinKey::SuccessEffect00);
    EXPECT_EQ(skins.GetSkinState(SkinKey::Frame01), SkinState::UnSelected);
    EXPECT_EQ(skins.GetSkinState(SkinKey::BgAnniversary01), SkinState::Lock);
}

TEST_F(RecordsTest, SelectingASkinSwapsTheSelectionWithinItsKindOnly) {
    SkinData skins;
    skins.SelectSkin(SkinKey::Trail03);
    // The previous trail falls back to owned, not to locked, and the frame selection checked below
    // stays as it was.
    EXPECT_EQ(skins.GetSkinState(SkinKey::TrailNone), SkinState::UnSelected);
    EXPECT_EQ(skins.GetSkinState(SkinKey::Trail03), SkinState::Selected);
    EXPECT_EQ(skins.GetSelectedTrail(), SkinKey::Trail03);
    EXPECT_EQ(skins.GetSelectedFrame(), SkinKey::FrameNone);

    skins.SelectSkin(SkinKey::BgAnniversary02);
    EXPECT_EQ(skins.GetSelectedBackground(), SkinKey::BgAnniversary02);
    EXPECT_EQ(skins.GetSkinState(SkinKey::Bg00), SkinState::UnSelected);

    // Here the old and the new selection are the same key, so clearing the old one must not leave
    // the trail without a selection.
    skins.UnlockAndSelectSkin(SkinKey::Trail03);
    EXPECT_EQ(skins.GetSkinState(SkinKey::Trail03), SkinState::Selected) << "reselecting keeps it selected";

    // No kind selected at all: the kind's default becomes owned, the key selected.
    skins.SetSkinState(SkinKey::FrameNone, SkinState::Lock);
    skins.SelectSkin(SkinKey::Frame13);
    EXPECT_EQ(skins.GetSkinState(SkinKey::FrameNone), SkinState::UnSelected);
    EXPECT_EQ(skins.GetSelectedFrame(), SkinKey::Frame13);
}

TEST_F(RecordsTest, SelectingAMarkerKeyLogsAndChangesNothing) {
    for (SkinKey marker : {SkinKey::BgFirst, SkinKey::BgLast, SkinKey::FrameLast, SkinKey::None}) {
        SkinData skins;
        // The log is cleared for each marker, so an error from the previous one cannot satisfy the
        // check.
        _log->Clear();
        skins.SelectSkin(marker);
        EXPECT_TRUE(_log->Contains(LogLevel::Error, "Current Selected Skin is not found.")) << engine::EnumName(marker);
        // The record is new and the marker is refused before any default row is created, so the
        // map is still empty.
        EXPECT_EQ(SkinEntries(skins), 0u);
    }
}

TEST_F(RecordsTest, RandomSkinCountsFollowTheCatalogue) {
    SkinData skins;
    EXPECT_EQ(skins.GetUnlockRandomSkinCount(SkinType::Frame), 1) << "FrameNone; the owned frames are not random";
    EXPECT_EQ(skins.GetUnlockRandomSkinCount(SkinType::Background), 1);
    EXPECT_EQ(skins.GetUnlockRandomSkinCountByGem(), 0);
    EXPECT_TRUE(skins.HasLockRandomSkin(SkinType::Trail));
    // The sum is 51 rows. Trails account for 12 of them: TrailNone and Trail00 to Trail10.
    EXPECT_EQ(SkinEntries(skins), 12u + 15u + 12u + 12u) << "every Random row was read; no other";

    skins.SelectSkin(SkinKey::Frame02);
    skins.SetSkinState(SkinKey::FrameAnniversary02, SkinState::UnSelected);
    // Two more frames are now owned, yet the count rises only from 1 to 2: owning a frame does not
    // by itself make it count as a random one.
    EXPECT_EQ(skins.GetUnlockRandomSkinCount(SkinType::Frame), 2);
    // The default skins do not count here, which is why this was 0 while the frame count was
    // already 1.
    EXPECT_EQ(skins.GetUnlockRandomSkinCountByGem(), 1);

    // These eleven trails and TrailNone, owned from the start, make the 12 expected below.
    for (SkinKey key :
         {SkinKey::Trail00, SkinKey::Trail01, SkinKey::Trail02, SkinKey::Trail03, SkinKey::Trail04, SkinKey::Trail05,
          SkinKey::Trail06, SkinKey::Trail07, SkinKey::Trail08, SkinKey::Trail09, SkinKey::Trail10})
        skins.SetSkinState(key, SkinState::UnSelected);
    EXPECT_FALSE(skins.HasLockRandomSkin(SkinType::Trail));
    EXPECT_EQ(skins.GetUnlockRandomSkinCount(SkinType::Trail), 12);
}

TEST_F(RecordsTest, ChallengeAndRewardVideoEntriesAppearOnFirstRead) {
    PlayerData player;
    EXPECT_EQ(player.ChallengeData.GetChallengeState(1), ChallengeState::Lock);
    // The stored keys start at zero: reading challenge 1 leaves an entry under "0".
    EXPECT_TRUE(Json(player.ChallengeData)["_dataMap"].contains("0"));
    player.ChallengeData.SetChallengeState(3, ChallengeState::Cleared);
    EXPECT_EQ(player.ChallengeData.GetChallengeState(3), ChallengeState::Cleared);
    // Marking a challenge as cleared does not give it a score.
    EXPECT_EQ(player.ChallengeData.GetHighScore(3), 0);

    auto& videos = player.RewardVideoViewingData;
    EXPECT_EQ(videos.GetPuzzlePackViewingCount(PuzzlePackKey::Cats), 0);
    // The read above added the pack with a count of 0; at() would throw if it had not.
    EXPECT_EQ(videos.ViewingCountMap.at("Cats"), 0);
    videos.AddPuzzlePackViewingCount(PuzzlePackKey::Dogs);
    videos.AddPuzzlePackViewingCount(PuzzlePackKey::Dogs);
    EXPECT_EQ(videos.GetPuzzlePackViewingCount(PuzzlePackKey::Dogs), 2);
    // Removing a pack that was never counted is harmless. After Dogs is removed too, the one entry
    // left is Cats, from the first read.
    videos.RemovePuzzlePackViewingCount(PuzzlePackKey::Botanical);
    videos.RemovePuzzlePackViewingCount(PuzzlePackKey::Dogs);
    EXPECT_EQ(videos.ViewingCountMap.size(), 1u);
}

TEST_F(RecordsTest, ANewBoardHasNoListsAndNoStringsAtAll) {
    nlohmann::json json = Json(BoardData{});
    // Unset lists and strings are written as null, not as empty values, so a reader can tell them
    // apart.
    for (const char* field : {"PieceDataList", "HistoryOfSwapDataList", "CustomBoardTemplateName",
                              "CustomBoardTextureFileName", "SavedVersion"})
        EXPECT_TRUE(json[field].is_null()) << field;
    BoardData empty;
    empty.PieceDataList = std::vector<PieceData>{};
    // The target starts with no list, so the empty list found after reading can only have come
    // from the JSON.
    BoardData back;
    engine::JsonRead(Json(empty), back);
    ASSERT_TRUE(back.PieceDataList.has_value()) << "an empty list stays apart from no list";
    EXPECT_TRUE(back.PieceDataList->empty());
}

TEST_F(RecordsTest, MainLevelProgressLooksForTheFirstUnclearedLevel) {
    AddLevelList("Levels_0", 3);
    LevelData levels;
    EXPECT_EQ(levels.GetNotClearedMinLevelAndDifficulty(), std::make_pair(1, Difficulty::Normal));

    for (int level = 1; level <= 3; ++level) {
        levels.SetCompleted(level, Difficulty::Normal);
        levels.SetCompleted(level, Difficulty::Hard);
    }
    levels.SetCompleted(2, Difficulty::Expert);
    // With levels 1 to 3 cleared the answer is 4, one past the end of the list.
    EXPECT_EQ(levels.GetNotClearedMinLevel(Difficulty::Normal), 4);
    // Normal and Hard are finished, so the search moves on to Expert. Level 2 is cleared there,
    // but level 1 is the first gap.
    EXPECT_EQ(levels.GetNotClearedMinLevelAndDifficulty(), std::make_pair(1, Difficulty::Expert));

    levels.SetCompleted(1, Difficulty::Expert);
    levels.SetCompleted(3, Difficulty::Expert);
    // With nothing left to clear the result is one past the last level, on the hardest difficulty.
    // Callers have to expect a level that is not in the list.
    EXPECT_EQ(levels.GetNotClearedMinLevelAndDifficulty(), std::make_pair(4, Difficulty::Expert));
    EXPECT_TRUE(levels.IsCompletedAnyDifficulty(2));
    EXPECT_FALSE(levels.IsCompleted(4, Difficulty::Normal));
    // Level 4 was asked about above and still has no entry.
    EXPECT_EQ(levels.LevelMap.size(), 3u) << "reads add nothing";
}

TEST_F(RecordsTest, TheMedalTestsOfMainLevelsLookAtTheLastLevelOnly) {
    AddLevelList("Levels_0", 40);
    LevelData levels;
    // Levels 1 to 39 stay uncleared, and the Hard test passes all the same. A Hard clear does not
    // count for Normal or Expert.
    levels.SetCompleted(40, Difficulty::Hard);
    EXPECT_TRUE(levels.IsCompletedHard());
    EXPECT_FALSE(levels.IsCompletedNormal());
    EXPECT_FALSE(levels.IsCompletedExpert());
}

TEST_F(RecordsTest, EventProgress) {
    AddLevelList("Event_Halloween_0", 3);
    // An event whose list is empty, for the edge cases at the end of the test.
    AddLevelList("Event_Christmas_0", 0);
    EventData events;
    EXPECT_EQ(events.GetCurrentLevel(EventKey::Halloween), 1);
    EXPECT_FALSE(events.IsCompleted(EventKey::Halloween, 1, Difficulty::Normal));
    EXPECT_TRUE(events.LevelDataMap.contains(EventKey::Halloween)) << "a read that adds the event";
    EXPECT_EQ(events.GetCurrentLevel(EventKey::Halloween), 1);

    events.SetCompleted(EventKey::Halloween, 1, Difficulty::Normal);
    EXPECT_EQ(events.GetCurrentLevel(EventKey::Halloween), 2);
    events.SetCompleted(EventKey::Halloween, 3, Difficulty::Hard);
    // The current level is one past the highest cleared, on whatever difficulty. Clearing level 3
    // gives 4 although level 2 is still open.
    EXPECT_EQ(events.GetCurrentLevel(EventKey::Halloween), 4);

    // Normal looks at the last level only; Hard and Expert at every level.
    EXPECT_FALSE(events.IsCompletedNormal(EventKey::Halloween));
    events.SetCompleted(EventKey::Halloween, 3, Difficulty::Normal);
    // Level 2 was never cleared on Normal, but the last level is enough here. Hard has level 3
    // alone, which is not enough for its every-level rule.
    EXPECT_TRUE(events.IsCompletedNormal(EventKey::Halloween));
    EXPECT_FALSE(events.IsCompletedHard(EventKey::Halloween));

    // An event without levels.
    EXPECT_FALSE(events.IsCompletedNormal(EventKey::Christmas));
    EXPECT_TRUE(events.IsCompletedHard(EventKey::Christmas));
    EXPECT_TRUE(events.IsCompletedExpert(EventKey::Christmas));
}

TEST_F(RecordsTest, AnEventAchievementUnlocksWithTheClearThatCompletesTheEvent) {
    AddLevelList("Event_Halloween_0", 3);
    EventData events;
    // Level 2 is the one Hard clear still missing. It is never recorded in this test: the method
    // is asked whether clearing it now would complete the event.
    events.SetCompleted(EventKey::Halloween, 1, Difficulty::Hard);
    events.SetCompleted(EventKey::Halloween, 3, Difficulty::Hard);
    struct Case {
        GameMode Mode;
        int Level;
        Difficulty Diff;
        bool Expected;
    };
    // The true row fills the gap. The others fail because the mode is not Event, because level 2
    // would still be open after clearing 3, or because Expert has no clears yet.
    for (const auto& c : std::vector<Case>{{GameMode::Event, 2, Difficulty::Hard, true},
                                           {GameMode::Level, 2, Difficulty::Hard, false},
                                           {GameMode::Event, 3, Difficulty::Hard, false},
                                           {GameMode::Event, 2, Difficulty::Expert, false}})
        EXPECT_EQ(events.IsAchievementUnlockedNow(c.Mode, EventKey::Halloween, c.Level, c.Diff), c.Expected)
            << engine::EnumName(c.Mode) << " " << c.Level << " " << engine::EnumName(c.Diff);
    // The overload taking a LevelInfo has to agree with the one taking separate values.
    EXPECT_TRUE(events.IsAchievementUnlockedNow(*LevelInfo::Event(2, Difficulty::Hard, EventKey::Halloween)));
    EXPECT_FALSE(
        events.IsAchievementUnlockedNow(*LevelInfo::LevelMode(2, Difficulty::Hard, false, false, std::nullopt)));
}

TEST_F(RecordsTest, PackProgressNeedsAnUnlockedPack) {
    PuzzlePackData packs;
    EXPECT_EQ(packs.PuzzlePackList(),
              (std::vector<PuzzlePackKey>{PuzzlePackKey::BabyAnimals, PuzzlePackKey::MasterpiecePainting,
                                          PuzzlePackKey::WorldHeritage, PuzzlePackKey::Birdwatching,
                                          PuzzlePackKey::WorldCastle, PuzzlePackKey::Lirvane}));
    packs.SetCompleted(PuzzlePackKey::BabyAnimals, 1, Difficulty::Normal);
    EXPECT_TRUE(packs.IsCompleted(PuzzlePackKey::BabyAnimals, 1, Difficulty::Normal));
    EXPECT_EQ(packs.GetCurrentLevel(PuzzlePackKey::BabyAnimals), 2);

    // Progress for a pack that is not owned is dropped with a warning and does not create the
    // pack. Reads then answer as for an untouched pack: not completed, current level 1.
    packs.SetCompleted(PuzzlePackKey::Cats, 1, Difficulty::Normal);
    EXPECT_TRUE(_log->Contains(LogLevel::Warning, "PuzzlePackData is not found. (key = Cats)"));
    EXPECT_FALSE(packs.HasPuzzlePack(PuzzlePackKey::Cats));
    EXPECT_FALSE(packs.IsCompleted(PuzzlePackKey::Cats, 1, Difficulty::Normal));
    EXPECT_EQ(packs.GetCurrentLevel(PuzzlePackKey::Cats), 1);

    packs.CreateData(PuzzlePackKey::Cats);
    packs.CreateData(PuzzlePackKey::BabyAnimals);
    EXPECT_TRUE(packs.IsCompleted(PuzzlePackKey::BabyAnimals, 1, Difficulty::Normal))
        << "creating again keeps progress";
    // SetCompleted above logged this same text, so the log is cleared first. The first delete then
    // succeeds and the second one warns, which makes exactly one line.
    _log->Clear();
    packs.DeleteData(PuzzlePackKey::Cats);
    packs.DeleteData(PuzzlePackKey::Cats);
    EXPECT_EQ(CountLines(LogLevel::Warning, "PuzzlePackData is not found. (key = Cats)"), 1);
}

TEST_F(RecordsTest, RoomsCycleAndPropPricesAreBounded) {
    MetaGameData rooms;
    EXPECT_TRUE(rooms.IsAllLock());
    EXPECT_EQ(rooms.GetNeedStarCountForUnlock(), 3);
    rooms.SetUnlockedCount(RoomKey::Room1, 9);
    EXPECT_EQ(rooms.GetNeedStarCountForUnlock(), 16);
    rooms.UnlockRoomProp(RoomKey::Room1);
    // Valid counts for a price run from 0 to 9. At 10 the room is complete and the call throws, so
    // a caller has to check for completion before asking.
    EXPECT_THROW(rooms.GetNeedStarCountForUnlock(), engine::ArgumentOutOfRangeException);
    EXPECT_TRUE(_log->Contains(LogLevel::Error, "unlockedCount=10"));
    // The setter stores a negative count as it is; the error comes when the price is asked for.
    rooms.SetUnlockedCount(RoomKey::Room1, -1);
    EXPECT_THROW(rooms.GetNeedStarCountForUnlock(), engine::ArgumentOutOfRangeException);

    EXPECT_EQ(rooms.GetUnlockedCount(RoomKey::Room3), 0);
    rooms.UnlockRoom();
    rooms.UnlockRoom();
    EXPECT_TRUE(rooms.IsLastRoom());
    // Unlocking past Room3 wraps round to Room1, so IsLastRoom() has to be checked beforehand if
    // that is not wanted.
    rooms.UnlockRoom();
    EXPECT_EQ(rooms.CurrentRoomKey, RoomKey::Room1);
    EXPECT_FALSE(rooms.IsLastRoom());
    EXPECT_TRUE(rooms.IsFirstRoom());
}

TEST_F(RecordsTest, CustomPuzzleListOperations) {
    CustomPuzzlePlayerData puzzles;
    puzzles.AddData(CustomPuzzleData("a.jpg", "Pieces_15_A", false));
    puzzles.AddData(CustomPuzzleData("b.jpg", "Pieces_24_A", true));
    puzzles.AddData(CustomPuzzleData("c.jpg", "Pieces_24_A", true));
    EXPECT_EQ(puzzles.GetCountDataFromWeb(), 2);
    EXPECT_EQ(puzzles.GetNameList(), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(CustomPuzzleData().TemplateName(), "Pieces_15_A");

    // A failed lookup gives null and logs an error, so the result needs a null check. GetExistData
    // answers the same question with a bool.
    EXPECT_EQ(puzzles.GetData("A.jpg"), nullptr) << "names compare case-sensitively";
    EXPECT_TRUE(_log->Contains(LogLevel::Error, "CustomPuzzleData is not found. fileName = A.jpg"));
    EXPECT_FALSE(puzzles.GetExistData("A.jpg"));
    // Renaming or marking a name that is not in the list does nothing; the list checked further
    // down shows no trace of x.jpg.
    puzzles.RenameFile("missing.jpg", "x.jpg");
    puzzles.ChangeToUploadedState("missing.jpg");
    puzzles.RenameFile("b.jpg", "b2.jpg");
    EXPECT_TRUE(puzzles.GetExistData("b2.jpg"));

    puzzles.RemoveData("nothing.jpg");
    EXPECT_TRUE(_log->Contains(LogLevel::Error, "CustomPuzzleContent(nothing.jpg) is not found."));
    puzzles.RemoveData("a.jpg");
    // The renamed entry keeps its place, and a removal leaves the order of the rest alone.
    EXPECT_EQ(puzzles.GetNameList(), (std::vector<std::string>{"b2.jpg", "c.jpg"}));

    _log->Clear();
    puzzles.AddReportedName("spam");
    puzzles.AddReportedName("spam");
    // A repeated name is refused with a warning, so the list holds it once.
    EXPECT_EQ(puzzles.ReportedNameList.size(), 1u);
    EXPECT_EQ(CountLines(LogLevel::Warning, "Already registered."), 1);
    EXPECT_TRUE(puzzles.HasReportedName("spam"));
    puzzles.ResetReportedNameList();
    EXPECT_FALSE(puzzles.HasReportedName("spam"));
}

TEST_F(RecordsTest, AnUploadedCopyIsValidForFourteenDaysToTheTick) {
    CustomPuzzleData puzzle("p.jpg", "Pieces_15_A", false);
    // A puzzle that was never uploaded has no valid copy, whatever the time.
    EXPECT_FALSE(puzzle.HasValidFileInWebStorage());
    puzzle.ChangeToUploadedState();
    // The upload is stamped with the test clock, which is expected to stand at NowTicks until
    // SetNow moves it.
    const DateTime uploaded(NowTicks);
    SetNow(uploaded.AddDays(14));
    EXPECT_TRUE(puzzle.HasValidFileInWebStorage());
    // The limit is inclusive: exactly 14 days is still valid, and a single tick more is not.
    SetNow(uploaded.AddDays(14).AddTicks(1));
    EXPECT_FALSE(puzzle.HasValidFileInWebStorage());
}

}  // namespace
