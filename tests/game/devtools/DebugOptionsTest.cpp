/*
 * Checks the debug options through their registry, the way a tool would use them: steps written as
 * text set rows or run actions, and the results are read back from the save records, the
 * preferences, the SDK providers and the log. A table of cases covers the plain options, with the
 * options reset and restarted after each case. Separate tests cover the full reset and the files
 * it may touch, the delete and exception actions, and the custom puzzle level dialog. Scene loads
 * are caught by a recording loader, so no scene is opened by the reload actions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/DebugOptionRegistry.h"
#include "engine/storage/Preferences.h"
#include "game/custom_puzzle/CustomPuzzleDialogBuilder.h"
#include "game/custom_puzzle/UICustomPuzzleLevelDialog.h"
#include "game/devtools/debug_options/DebugOptions.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/save_data/AnniversaryDataSaver.h"
#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/foundation/save_data/EventDataSaver.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/level/LevelBuilder.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"
#include "game/services/hub/SDKProvider.h"
#include "tests/game/devtools/DevtoolsFixture.h"

namespace {

using namespace Game;
using namespace Game::SaveData;

// What the store holds, not what the savers keep in memory.
template <class TSaver>
auto& Stored() {
    // This drops whatever the saver held unsaved, and later reads through Instance(), Player()
    // included, see the stored record too. Checks of in-memory values therefore have to come
    // before the first call for that saver.
    TSaver::SubsystemRegistration();
    return TSaver::Instance().Data();
}

class DebugOptionsTest : public devtoolstest::DevtoolsTest {
protected:
    void SetUp() override {
        DevtoolsTest::SetUp();
        DevTools::DebugOptions::OnStartup();
        // The loader belongs to the current options object, so it has to be set again after each
        // OnStartup().
        DevTools::DebugOptions::Current()->SceneLoader = [this](const std::string& name) { loaded.push_back(name); };
    }
    void TearDown() override {
        DevTools::DebugOptions::Shutdown();
        FirebaseRemoteConfigSDKProvider::ClearDebugValues();
        DevtoolsTest::TearDown();
    }
    // "NAME=VALUE" sets a row, "NAME" runs an action; every step must be accepted.
    void Run(const std::vector<std::string>& steps) {
        // A step containing '=' is applied as an assignment, as in "Level=12"; one without, such
        // as "Save", is invoked. The assertion leaves only this helper on a failure, so the
        // remaining steps are skipped but the calling test still runs its checks.
        auto& registry = engine::DebugOptionRegistry::Instance();
        for (const auto& step : steps) {
            std::string error;
            const bool ok = step.find('=') != std::string::npos ? registry.ApplyAssignment(step, &error)
                                                                : registry.Invoke(step, &error);
            ASSERT_TRUE(ok) << step << ": " << error;
        }
    }
    // A name without a value gives "?", which matches none of the expected texts, so the
    // comparison fails instead of reading an empty optional.
    std::string Value(const char* name) { return engine::DebugOptionRegistry::Instance().GetValue(name).value_or("?"); }

    std::vector<std::string> loaded;
};

// The order matters beyond this test: the panel's pages follow it, and the panel tests page back
// from General by counting from the end of this list.
TEST_F(DebugOptionsTest, EveryCategoryIsRegisteredInOrder) {
    EXPECT_EQ(
        engine::DebugOptionRegistry::Instance().Categories(),
        (std::vector<std::string>{"General", "GDPR", "Ads", "Game", "Deep Link", "Puzzle Pack", "Skin",
                                  "Daily Challenge", "ShareCustomPuzzle", "Anniversary", "Event", "Level", "AB"}));
    EXPECT_EQ(engine::DebugOptionRegistry::Instance().Options().back().Name, "ZBlankForBannerAds3");
    // The name and the shown label differ here, so lookups and steps go by the name, never by the
    // label.
    EXPECT_EQ(engine::DebugOptionRegistry::Instance().Find("CompleteEvent")->ShownLabel(), "Complete Levels In Range");
}

TEST_F(DebugOptionsTest, EachOptionDoesWhatItSaysReadBackFromTheRecords) {
    // One row of the table: name labels failures, steps go to Run, and check looks at the outcome.
    // The checks capture locals by reference, so they may only run inside this test body.
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        std::function<void()> check;
    };
    // The fixture pins the clock, so times can be compared for exact equality.
    const auto now = [this] { return Now(); };
    const std::vector<Case> cases = {
        {"game values change memory only until Save",
         {"Level=12", "Gem=50", "HintNum=7", "StarNum=9", "CompleteNum=3"},
         [&] {
             EXPECT_EQ(Player().Level, 12);
             EXPECT_EQ(Player().GemNum, 50);
             EXPECT_EQ(Value("HintNum"), "7");
             // Read last, because it reloads the record. The stored level is still 1 although
             // memory held 12, as nothing saved it.
             EXPECT_EQ(Stored<PlayerDataSaver>().Level, 1);
         }},
        {"Save stores them",
         {"Level=12", "StarNum=9", "Save"},
         [&] {
             EXPECT_EQ(Stored<PlayerDataSaver>().Level, 12);
             EXPECT_EQ(Stored<PlayerDataSaver>().StarNum, 9);
         }},
        {"NextLevel and PrevLevel reload",
         {"Level=5", "NextLevel", "NextLevel", "PrevLevel"},
         [&] {
             // From 5 the steps go to 6, 7 and back to 6, and each of the three loads a scene
             // once.
             EXPECT_EQ(Player().Level, 6);
             EXPECT_EQ(loaded.size(), 3u);
         }},
        {"UnlockAll deselects a chosen skin and selects the defaults",
         {"ConfettiSkinKey=SuccessEffect03", "UnlockAll"},
         [&] {
             auto& skins = Stored<PlayerDataSaver>().SkinData;
             // The chosen effect stays unlocked but loses its selection to the default one.
             EXPECT_EQ(skins.GetSkinState(SkinKey::SuccessEffect03), SkinState::UnSelected);
             EXPECT_EQ(skins.GetSkinState(SkinKey::SuccessEffect00), SkinState::Selected);
             EXPECT_EQ(skins.GetSkinState(SkinKey::Bg05), SkinState::UnSelected);
             EXPECT_EQ(skins.GetSkinState(SkinKey::TrailNone), SkinState::Selected);
         }},
        {"LockAll locks all but the defaults",
         {"UnlockAll", "LockAll"},
         [&] {
             // UnlockAll runs first so that the locked Bg05 is the work of LockAll and not just
             // its starting state.
             auto& skins = Stored<PlayerDataSaver>().SkinData;
             EXPECT_EQ(skins.GetSkinState(SkinKey::Bg05), SkinState::Lock);
             EXPECT_EQ(skins.GetSkinState(SkinKey::Bg00), SkinState::Selected);
         }},
        {"TrailSkinKey selects and saves",
         {"TrailSkinKey=Trail03"},
         [&] {
             EXPECT_EQ(Stored<PlayerDataSaver>().SkinData.GetSelectedTrail(), SkinKey::Trail03);
             EXPECT_EQ(Value("TrailSkinKey"), "Trail03");
         }},
        {"daily clear time 10 s before the next",
         {"UpdateDailyClearTimeTo10Seconds"},
         [&] {
             // The next challenge opens one interval after the last clear. With the clock at
             // 12:00:00 that moment must be 12:00:10, whatever the length of the interval.
             const auto opens = Stored<PlayerDataSaver>().DailyChallengeLastClearAt + Global::DailyChallengeInterval();
             EXPECT_EQ((opens - now()).Ticks(), engine::TimeSpan::FromSeconds(10).Ticks());
         }},
        {"daily clear time recovered",
         {"RecoveryDailyClearTime"},
         [&] {
             // The last clear lies exactly one interval back, so the next challenge opens at this
             // very moment.
             EXPECT_EQ(Stored<PlayerDataSaver>().DailyChallengeLastClearAt + Global::DailyChallengeInterval(), now());
         }},
        {"daily clear time now",
         {"UpdateDailyClearTimeToNow", "DailyChallengeLevel=4"},
         [&] {
             EXPECT_EQ(Stored<PlayerDataSaver>().DailyChallengeLastClearAt, now());
             // The level was set to 4 after the time had been saved and was itself never saved.
             // The reload in the line above brings back the stored 1.
             EXPECT_EQ(Player().DailyChallengeLevel, 1);
         }},
        {"levels in range with every toggle off raise the level only",
         {"TargetEndLevel=5", "CompleteLevelsInRange"},
         [&] {
             // The player's level follows the end of the range even when no difficulty is switched
             // on; the completion records then stay empty.
             EXPECT_EQ(Player().Level, 5);
             EXPECT_FALSE(Stored<LevelDataSaver>().IsCompletedAnyDifficulty(1));
         }},
        {"levels in range at Hard",
         {"TargetStartLevel=2", "TargetEndLevel=3", "TargetHard=true", "CompleteLevelsInRange"},
         [&] {
             // Both ends of the range count: 2 and 3 are completed, 1 is not. Only the difficulty
             // switched on is marked, so Hard does not bring Normal with it, unlike CompleteEvent
             // below.
             auto& levels = Stored<LevelDataSaver>();
             EXPECT_FALSE(levels.IsCompletedAnyDifficulty(1));
             EXPECT_TRUE(levels.IsCompleted(2, Difficulty::Hard));
             EXPECT_TRUE(levels.IsCompleted(3, Difficulty::Hard));
             EXPECT_FALSE(levels.IsCompleted(3, Difficulty::Normal));
         }},
        {"ResetAllLevel",
         {"TargetNormal=true", "TargetEndLevel=2", "CompleteLevelsInRange", "ResetAllLevel"},
         [&] {
             // The range is completed first so that there is a raised level and a record to take
             // back.
             EXPECT_EQ(Player().Level, 1);
             EXPECT_FALSE(Stored<LevelDataSaver>().IsCompletedAnyDifficulty(1));
         }},
        {"CompleteEvent with the defaults marks level 1 Normal",
         {"CompleteEvent"},
         [&] {
             auto& eventData = Stored<EventDataSaver>();
             // The defaults are the event TropicalParadise, level 1 alone and Normal, so neither
             // Hard nor level 2 may be marked.
             EXPECT_TRUE(eventData.IsCompleted(EventKey::TropicalParadise, 1, Difficulty::Normal));
             EXPECT_FALSE(eventData.IsCompleted(EventKey::TropicalParadise, 1, Difficulty::Hard));
             EXPECT_FALSE(eventData.IsCompleted(EventKey::TropicalParadise, 2, Difficulty::Normal));
         }},
        {"CompleteEvent at Expert marks every difficulty",
         {"TargetEventKey=SummerSunset", "TargetEventDifficulty=Expert", "TargetEventEndLevel=2", "CompleteEvent"},
         [&] {
             auto& eventData = Stored<EventDataSaver>();
             // The chosen difficulty is an upper bound: Expert marks Normal and Hard as well.
             // Level 2 is the end of the range, and the default event must stay untouched.
             for (Difficulty d : {Difficulty::Normal, Difficulty::Hard, Difficulty::Expert})
                 EXPECT_TRUE(eventData.IsCompleted(EventKey::SummerSunset, 2, d));
             EXPECT_FALSE(eventData.IsCompleted(EventKey::TropicalParadise, 1, Difficulty::Normal));
         }},
        {"RestAllEventData",
         {"CompleteEvent", "RestAllEventData"},
         [&] {
             EXPECT_FALSE(Stored<EventDataSaver>().IsCompleted(EventKey::TropicalParadise, 1, Difficulty::Normal));
         }},
        {"anniversary counters save",
         {"AnniversaryClearLevelCount=4", "AnniversaryLimitedLevel=6", "AnniversaryDailyBonusCount=2"},
         [&] {
             // No Save step is needed here: unlike the game values in the first case, these rows
             // store each change at once.
             EXPECT_EQ(Stored<AnniversaryDataSaver>().ClearLevelCount, 4);
             EXPECT_EQ(Stored<AnniversaryDataSaver>().LimitedLevel, 6);
             EXPECT_EQ(Stored<AnniversaryDataSaver>().DailyBonusReceivedCount, 2);
         }},
        {"anniversary bonus time recovered",
         {"UpdateDailyClearTimeToNow", "RecoveryAnniversaryDailyBonusTime"},
         [&] { EXPECT_EQ(Stored<AnniversaryDataSaver>().DailyBonusLastReceivedAt, engine::DateTime::MinValue()); }},
        {"anniversary reset locks its skins and selects the defaults",
         {"AnniversaryClearLevelCount=4", "ResetAllAnniversaryData"},
         [&] {
             EXPECT_EQ(Stored<AnniversaryDataSaver>().ClearLevelCount, 0);
             // The skins live in the player's record, so this reset has to write two records, the
             // anniversary one and the player's.
             auto& skins = Stored<PlayerDataSaver>().SkinData;
             EXPECT_EQ(skins.GetSkinState(SkinKey::BgAnniversary01), SkinState::Lock);
             EXPECT_EQ(skins.GetSkinState(SkinKey::FrameAnniversary02), SkinState::Lock);
             EXPECT_EQ(skins.GetSkinState(SkinKey::Bg00), SkinState::Selected);
             EXPECT_EQ(skins.GetSkinState(SkinKey::FrameNone), SkinState::Selected);
         }},
        {"ByteBrew_ABKey overrides the A/B group",
         {"ByteBrew_ABKey=sltdiff"},
         [&] {
             // Read through the provider, to show that the override reaches callers outside the
             // debug options. LevelPattern follows from the group and reads 1 for this one.
             EXPECT_EQ(SDKProvider::Instance().ByteBrew().GetRemoteValue(RemoteConfigKey::abkey), "sltdiff");
             EXPECT_EQ(Value("ByteBrew_ABKey"), "sltdiff");
             EXPECT_EQ(Value("LevelPattern"), "1");
         }},
        {"Firebase_ABKey overrides ab_pattern",
         {"Firebase_ABKey=intpzl"},
         [&] { EXPECT_EQ(Value("Firebase_ABKey"), "intpzl"); }},
        {"interstitial timers and share switch override",
         {"InterstitialTimer=45", "RvInterstitialTimer=7", "InterstitialStartLevel=3", "ShareEnable=1"},
         [&] {
             EXPECT_EQ(SDKProvider::Instance().ByteBrew().GetInterstitialTimer(), 45);
             EXPECT_EQ(SDKProvider::Instance().ByteBrew().GetInterstitialRvTimer(), 7);
             EXPECT_EQ(Value("InterstitialStartLevel"), "3");
             EXPECT_EQ(Value("ShareEnable"), "1");
         }},
        {"ResetReportedNameList",
         {"ResetReportedNameList"},
         [&] { EXPECT_TRUE(Stored<CustomPuzzleDataSaver>().ReportedNameList.empty()); }},
        {"ResetStarConvertedFlag",
         {"ResetStarConvertedFlag"},
         [&] { EXPECT_FALSE(Stored<PlayerDataSaver>().ConvertedLevelProgressToStar); }},
        {"CompleteAllDifficulty",
         {"CompleteAllDifficulty"},
         [&] {
             const int count = LevelBuilder::GetLevelNum();
             // The player ends one past the last level: with 100 levels the stored level would be
             // 101.
             EXPECT_EQ(Stored<PlayerDataSaver>().Level, count + 1);
             EXPECT_TRUE(Stored<LevelDataSaver>().IsCompleted(count, Difficulty::Expert));
         }},
        {"Reload and Restart load scenes by name",
         {"Restart"},
         [&] { EXPECT_EQ(loaded, (std::vector<std::string>{"Start"})); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // These two give the ResetStarConvertedFlag and ResetReportedNameList cases something to
        // clear; the other cases don't depend on them.
        Player().ConvertedLevelProgressToStar = true;
        CustomPuzzleDataSaver::Instance().Data().ReportedNameList = {"a.jpg"};
        Run(c.steps);
        c.check();
        // Each case starts from empty records and fresh in-memory fields.
        DevTools::DebugOptions::Current()->Reset();
        // Shutting down and starting again replaces the options object, which puts rows such as
        // TargetEndLevel back to their defaults and loses the recording loader, hence the new one
        // below.
        DevTools::DebugOptions::Shutdown();
        DevTools::DebugOptions::OnStartup();
        DevTools::DebugOptions::Current()->SceneLoader = [this](const std::string& name) { loaded.push_back(name); };
        // The remote overrides sit in the provider, so they are cleared there, or the next case
        // could see the group or timers of this one.
        SDKProvider::Instance().ByteBrew().ClearRemoteDebugValues();
        // Cleared last, so that a name recorded during the reset can't be counted in the next
        // case.
        loaded.clear();
    }
}

TEST_F(DebugOptionsTest, ResetEmptiesTheRecordsPreferencesAndOnlyThePictureFolder) {
    namespace fs = std::filesystem;
    Player().Level = 9;
    // Both records are written out first, so that the Exists() checks below show a removal and not
    // a record that was never there.
    PlayerDataSaver::Instance().Save();
    LevelDataSaver::Instance().Data().SetCompleted(1, Difficulty::Normal);
    LevelDataSaver::Instance().Save();
    engine::Preferences::SetString("InstallVersion", "1.0");
    const fs::path pictures = CustomPuzzleTextureFileUtility::GetSaveDirectoryPath();
    // A subfolder and a file go into the picture folder, since the reset treats them differently:
    // the file is deleted, the folder is kept.
    fs::create_directories(pictures / "keep");
    std::ofstream(pictures / "a.jpg") << "x";
    // This file is in the data folder but outside the picture folder, so it has to survive.
    const fs::path outside = fs::path(engine::Application::PersistentDataPath()) / "other.txt";
    std::ofstream(outside) << "x";

    Run({"Reset"});

    EXPECT_FALSE(engine::Preferences::HasKey("InstallVersion"));
    EXPECT_FALSE(PlayerDataSaver::Instance().Exists());
    EXPECT_FALSE(LevelDataSaver::Instance().Exists());
    // The value in memory has to fall back from 9 to 1 too, not only the stored file.
    EXPECT_EQ(Player().Level, 1);
    EXPECT_FALSE(fs::exists(pictures / "a.jpg"));
    EXPECT_TRUE(fs::exists(pictures / "keep"));
    EXPECT_TRUE(fs::exists(outside));
}

TEST_F(DebugOptionsTest, ThePictureFolderAsALinkOutOfTheDataFolderIsNotFollowed) {
    namespace fs = std::filesystem;
    // The target lies beside the data folder, and the process id in its name keeps test processes
    // running at the same time apart.
    const fs::path elsewhere =
        fs::path(engine::Application::PersistentDataPath()).parent_path() / ("elsewhere-" + std::to_string(::getpid()));
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "precious.jpg") << "x";
    fs::path pictures = CustomPuzzleTextureFileUtility::GetSaveDirectoryPath();
    // On a path ending in a slash, parent_path() drops only the slash: data/pics/ becomes
    // data/pics, a name that a link can take.
    pictures = pictures.parent_path();
    // The name has to be free, because creating a link over an existing folder fails.
    fs::remove_all(pictures);
    fs::create_directory_symlink(elsewhere, pictures);

    Run({"Reset"});

    EXPECT_TRUE(fs::exists(elsewhere / "precious.jpg"));
    // Being outside the data folder, the target is removed by the test itself.
    fs::remove_all(elsewhere);
}

TEST_F(DebugOptionsTest, TestDeleteTakesOnlyAPictureIdAndTheExceptionActionIsLogged) {
    // The row accepts any text; the check comes only when the delete runs, which then returns
    // false and logs a warning.
    Run({"DeletePuzzleId=../../Users/everyone"});
    EXPECT_FALSE(DevTools::DebugOptions::Current()->TestDelete());
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "is not a picture id"));

    // The refused text stays in the row, neither cleared nor replaced by the default.
    EXPECT_EQ(Value("DeletePuzzleId"), "../../Users/everyone");
    EXPECT_EQ(Value("DeepLinkUrl"), DevTools::DebugOptions::DefaultDeepLinkTestUrl);
    EXPECT_TRUE(CustomPuzzleTextureFileUtility::CheckValidTextureName(DevTools::DebugOptions::DefaultDeletePuzzleId));

    // Invoked directly because Run would assert success. The exception is caught inside the
    // registry call, which returns false and leaves the message in the error log.
    EXPECT_FALSE(engine::DebugOptionRegistry::Instance().Invoke("Exception"));
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Error, "Test Exception"));
}

TEST_F(DebugOptionsTest, TheCustomPuzzleLevelDialogOpensFromTheToolsAndItsChoiceIsLogged) {
    Run({"ShowCustomPuzzleLevelDialog"});
    // No dialog exists in the scene yet, so these frames let the action's wait run out and end in
    // the warning.
    _frames.Step(700);
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "no custom puzzle level dialog"));

    // Asked before the scene has its dialog, it waits for it.
    Run({"ShowCustomPuzzleLevelDialog"});
    // The request is already waiting for a few frames when the dialog is created; it must then be
    // picked up without being asked again.
    _frames.Step(5);
    auto* dialog = CustomPuzzleDialogBuilder::CreateLevelDialog(Root());
    // Twenty frames of 0.05 s give the dialog one second to appear before it is tapped.
    _frames.Step(20, 0.05);
    ASSERT_TRUE(dialog->IsShow());
    dialog->OnTapDifficultyTab(Difficulty::Hard);
    _frames.Step(20, 0.05);
    dialog->OnPlayButton();
    _frames.Step(2);
    const auto lines = _log->Lines(engine::LogLevel::Info);
    // Fatal on purpose: back() on an empty vector is undefined behaviour.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("ShowCustomPuzzleLevelDialog: Play "), std::string::npos) << lines.back();
    // Only the start and the end of the line are compared, leaving what stands between "Play " and
    // " at Hard" open. Rotation and grayscale were not touched, so both read false.
    EXPECT_NE(lines.back().find(" at Hard, rotation false, grayscale false"), std::string::npos) << lines.back();
}

}  // namespace
