/*
 * Checks that a level's clear is saved as one unit, so that it is paid once even if the process
 * dies midway. The main test forks a child for each step of the completion, has it killed there,
 * then reopens the same folder as a fresh process would and resumes if a board is left. The saved
 * board is what ties this together: while it exists the clear still has to be paid, and once it is
 * gone the clear has been. Two further tests cover a store that refuses to write and the batch
 * write of SaveStore by itself.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/storage/SaveStore.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/foundation/save_data/AnniversaryDataSaver.h"
#include "game/foundation/save_data/BoardDataSaver.h"
#include "game/foundation/save_data/DailyChallengeDataSaver.h"
#include "game/foundation/save_data/EventDataSaver.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/foundation/save_data/PuzzlePackDataSaver.h"
#include "game/play/GameControllerResultHelper.h"
#include "game/play/PlayPorts.h"
#include "tests/support/game/PlayTestSupport.h"

namespace {

using Game::Difficulty;
using Game::GameControllerResultHelper;
using Game::GameMode;
using Game::LevelInfo;
using Step = GameControllerResultHelper::Step;
namespace SaveData = Game::SaveData;

// Swaps the process-wide save store for one in a folder of the test's choice. The override is a
// plain pointer to _store, so the two have to be set and cleared together.
class ResultCommitTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Game::PlayPorts services = Game::PlayPorts::Real();
        // With the anniversary closed and the notification port emptied, completing a level does
        // not depend on the date or touch the system's notifications.
        services.IsOpenAnniversary = [] { return false; };
        services.RegisterDailyChallengeNotification = [] {};
        Game::PlayPorts::Set(std::move(services));
    }
    void TearDown() override {
        // The override is cleared before the store is destroyed, so the savers are not left
        // pointing at a dead object, and both happen before the base class tears down.
        Game::SaveData::SaverStore::SetOverrideForTests(nullptr);
        _store.reset();
        PlayTest::TearDown();
    }

    // What a fresh process sees: nothing cached, the store opened anew.
    void StartProcess(const std::string& folder) {
        // Lets go of the old store first, then drops each saver's cached data, and only then opens
        // the folder again. With a cache kept, the checks below would read memory instead of what
        // reached the disk.
        Game::SaveData::SaverStore::SetOverrideForTests(nullptr);
        _store.reset();
        SaveData::PlayerDataSaver::SubsystemRegistration();
        SaveData::LevelDataSaver::SubsystemRegistration();
        SaveData::BoardDataSaver::SubsystemRegistration();
        SaveData::DailyChallengeDataSaver::SubsystemRegistration();
        SaveData::PuzzlePackDataSaver::SubsystemRegistration();
        SaveData::EventDataSaver::SubsystemRegistration();
        SaveData::AnniversaryDataSaver::SubsystemRegistration();
        _store = std::make_unique<engine::SaveStore>(folder);
        Game::SaveData::SaverStore::SetOverrideForTests(_store.get());
    }

    // The puzzle's last match has just saved its board in play.
    static void SaveFinishedBoard(const LevelInfo& info) {
        auto& player = SaveData::PlayerDataSaver::Instance();
        // Puts the player at the very level being cleared, so a successful clear must move it on
        // by one, and gives a round 100 gems to add the reward to.
        player.Data().Level = info.Level();
        player.Data().GemNum = 100;
        player.Save();
        auto& board = SaveData::BoardDataSaver::Instance();
        board.Data().GameMode = info.GameMode();
        board.Data().Level = info.Level();
        board.Data().Difficulty = info.Difficulty();
        // Makes the piece list present but empty, which sets it apart from a board that has no
        // list at all.
        board.Data().PieceDataList.emplace();
        board.Save();
    }

    // The next start: a board in play left behind is resumed and, being solved, completed.
    static void ResumeIfBoardLeft(const LevelInfo& info) {
        // The board's existence decides: if the commit went through, it is gone and nothing is
        // paid again; if not, the whole completion runs from the start.
        if (SaveData::BoardDataSaver::Instance().Exists()) GameControllerResultHelper::Complete(info, 1.0f);
    }

    std::unique_ptr<engine::SaveStore> _store;
};

TEST_F(ResultCommitTest, KilledAtAnyStepOfTheCompletionTheClearIsPaidExactlyOnce) {
    auto info = LevelInfo::LevelMode(2, Difficulty::Hard, false, false, std::nullopt);
    const Step steps[] = {
        Step::Gem,     Step::Star,         Step::HomePuzzle, Step::Anniversary, Step::EventAchievement,
        Step::Proceed, Step::Notification, Step::Commit};
    for (Step killAt : steps) {
        SCOPED_TRACE(static_cast<int>(killAt));
        // Each step gets a folder of its own, so no round sees what an earlier one saved.
        std::string folder = (std::filesystem::path(engine::Application::PersistentDataPath()) /
                              ("kill-" + std::to_string(static_cast<int>(killAt))))
                                 .string();
        StartProcess(folder);
        SaveFinishedBoard(*info);
        // The parent closes its store before forking, so the child does not inherit an open one
        // and the two never hold the folder at the same time.
        _store.reset();
        Game::SaveData::SaverStore::SetOverrideForTests(nullptr);

        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            StartProcess(folder);
            // Set only in the child. The parent's copy of the helper has no such hook, so its own
            // completion after the restart runs through.
            GameControllerResultHelper::SetStepHookForTests([killAt](Step step) {
                // SIGKILL cannot be caught: no destructor or exit handler runs, so only what was
                // already handed to the system survives.
                if (step == killAt) ::raise(SIGKILL);
            });
            // Should not return. If the step is never reached, the child leaves through _exit,
            // which skips the exit handlers inherited from the test process.
            GameControllerResultHelper::Complete(*info, 1.0f);
            ::_exit(3);  // the hook should have ended the process
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Tells a child killed at the step from one that ran to the end and exited with 3, so a
        // step that no longer occurs makes the test fail rather than pass unnoticed.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

        StartProcess(folder);
        ResumeIfBoardLeft(*info);
        // A second restart, so the values below come from the store even when the resume has just
        // changed them in memory.
        StartProcess(folder);
        const auto& player = SaveData::PlayerDataSaver::Instance().Data();
        // 100 gems to begin with plus 40 for Hard. Paying nothing would leave 100, and paying
        // twice would give 180.
        EXPECT_EQ(player.GemNum, 140);
        EXPECT_EQ(player.StarNum, 1);
        EXPECT_EQ(player.Level, 3);
        EXPECT_EQ(player.CompleteNum, 1);
        EXPECT_TRUE(SaveData::LevelDataSaver::Instance().Data().IsCompleted(2, Difficulty::Hard));
        EXPECT_FALSE(SaveData::BoardDataSaver::Instance().Exists());
    }
}

TEST_F(ResultCommitTest, AStoreThatRefusesTheCommitIsReportedAndTheClearStaysInMemory) {
    auto folder = engine::Application::PersistentDataPath() + "/refuse";
    auto info = LevelInfo::LevelMode(2, Difficulty::Normal, false, false, std::nullopt);
    StartProcess(folder);
    SaveFinishedBoard(*info);
    // Opened on the path of the store that already holds the board, so reading works as before and
    // only the writes of the completion fail.
    auto readOnly = engine::SaveStore::Open(_store->Path(), {.ReadOnly = true});
    Game::SaveData::SaverStore::SetOverrideForTests(readOnly.get());
    // A refused write comes back as Saved being false and does not throw. The gems still go from
    // 100 to 130 in memory, 30 being the reward for Normal.
    auto outcome = GameControllerResultHelper::Complete(*info, 1.0f);
    EXPECT_FALSE(outcome.Saved);
    EXPECT_TRUE(SaveData::SaveHealth::HasUnsavedRecord());
    // In memory the clear stands, for the next save that gets through.
    EXPECT_EQ(SaveData::PlayerDataSaver::Instance().Data().GemNum, 130);
    // Back to the writable store while readOnly still exists. Saving both the player and the level
    // records is what clears the unsaved mark.
    Game::SaveData::SaverStore::SetOverrideForTests(_store.get());
    SaveData::PlayerDataSaver::Instance().Save();
    SaveData::LevelDataSaver::Instance().Save();
    EXPECT_FALSE(SaveData::SaveHealth::HasUnsavedRecord());
}

}  // namespace

namespace {

TEST(SaveManyTest, WritesAndRemovesTogetherOrNotAtAll) {
    // The process id keeps test runs going on at the same time apart, and removing the folder
    // first clears what an earlier run with the same id may have left.
    auto folder = std::filesystem::temp_directory_path() / ("save-many-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        engine::SaveStore store(folder.string());
        store.SaveRawText("Gone", "{}");
        // The first list is written and the second removed in one go. Naming a record that does
        // not exist is no error.
        store.SaveMany({{"A", R"({"v":1})"}, {"B", R"({"v":2})"}}, {"Gone", "NeverThere"});
        EXPECT_EQ(store.LoadRawText("A"), R"({"v":1})");
        EXPECT_EQ(store.LoadRawText("B"), R"({"v":2})");
        EXPECT_FALSE(store.Exists("Gone"));

        auto readOnly = engine::SaveStore::Open(store.Path(), {.ReadOnly = true});
        // The refused batch would both change A and remove B; the checks after it show that
        // neither half took effect.
        EXPECT_THROW(readOnly->SaveMany({{"A", R"({"v":9})"}}, {"B"}), engine::IOException);
        // A batch that failed leaves the connection usable and the rows as they were.
        EXPECT_EQ(readOnly->LoadRawText("A"), R"({"v":1})");
        store.SaveMany({{"A", R"({"v":3})"}}, {});
        EXPECT_EQ(store.LoadRawText("A"), R"({"v":3})");
        EXPECT_TRUE(store.Exists("B"));
    }
    // Runs after the inner block has closed both stores, so no open file is left in the folder.
    std::filesystem::remove_all(folder);
}

}  // namespace
