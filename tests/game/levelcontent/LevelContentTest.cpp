/*
 * Checks that the shipped level lists, the pictures they name and the game code that plays them
 * agree with each other. The list tests start from one table that pairs each list file name with
 * the calls that count and build its rows, so a file on disk can be compared with what the game
 * makes of it. The two main lists share the same calls and differ only by a remote setting, which
 * has to be chosen before counting or building. Pictures are looked up either in the shipped
 * assets or in the delivery folder, and skins by the range their enum value falls in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/base/EnumNames.h"
#include "engine/base/Utf.h"
#include "game/features/daily_challenge/DailyChallenge.h"
#include "game/foundation/levels/LevelCounts.h"
#include "game/play/board/Board.h"
#include "game/play/level/LevelBuilder.h"
#include "game/play/pictures/PictureDeliverySettings.h"
#include "game/play/pictures/PictureSource.h"
#include "game/play/presentation/PlayPresentation.h"
#include "game/play/presentation/SkinTemplates.h"
#include "game/services/hub/RemoteSettings.h"
#include "tests/support/game/PlayTestSupport.h"
#include "tools/pictures/PictureNames.h"

namespace {

namespace fs = std::filesystem;
using Game::LevelBuilder;

// Opens in binary mode so a carriage return reaches the caller unchanged on every platform; the
// line-ending test depends on that. A file that cannot be opened gives an empty string rather than
// an error, so callers have to check for empty text themselves.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Every level list the game names, with the builder that plays its rows.
struct ListCase {
    // The file name without ".txt". It also becomes the suffix of a parameterized test name, so it
    // must be unique and hold only letters, digits and underscores.
    std::string Name;
    // False for lists whose Build ignores the difficulty; their rows are then built once, as
    // Normal, instead of three times.
    bool HasDifficulties = true;
    // Takes a level number that starts at 1, not a row index. The returned task has to be run to
    // its end before its board can be read.
    std::function<engine::Task<LevelBuilder::BoardRef>(int lv, Game::Difficulty d)> Build;
    // What the progress records count for the list, and what the builder says it holds.
    std::function<int()> Count;
    std::function<int()> BuilderCount;
};

std::vector<ListCase> AllLists() {
    using Game::LevelCounts;
    std::vector<ListCase> lists;
    // Both patterns get identical functions, none of which knows its pattern. Which of the two
    // lists they work on depends on the group set by SelectMainList, so that call has to come
    // first.
    for (int pattern : {0, 1})
        lists.push_back({"Levels_" + std::to_string(pattern), true,
                         [](int lv, Game::Difficulty d) {
                             return LevelBuilder::CreateLevel(lv, d, false, false, nullptr, std::nullopt);
                         },
                         [] { return LevelCounts::GetLevelNum(); }, [] { return LevelBuilder::GetLevelNum(); }});
    lists.push_back({"DailyChallenge_0", false,
                     [](int lv, Game::Difficulty) {
                         return LevelBuilder::CreateDailyChallenge(lv, false, false, nullptr, std::nullopt);
                     },
                     [] { return LevelCounts::GetDailyChallengeNum(); },
                     [] { return LevelBuilder::GetDailyChallengeNum(); }});
    lists.push_back({"AnniversaryLimited_0", false,
                     [](int lv, Game::Difficulty) {
                         return LevelBuilder::CreateAnniversaryLimited(lv, false, false, nullptr, std::nullopt);
                     },
                     [] { return LevelCounts::GetAnniversaryLimitedNum(); },
                     [] { return LevelBuilder::GetAnniversaryLimitedNum(); }});
    // The key is captured by value because the lambdas outlive this loop. None is no pack and has
    // no list file. A new enum value joins the table by itself and then needs its own
    // "PuzzlePack_<key>_0.txt".
    for (auto key : engine::EnumValues<Game::PuzzlePackKey>())
        if (key != Game::PuzzlePackKey::None)
            lists.push_back({"PuzzlePack_" + engine::EnumName(key) + "_0", true,
                             [key](int lv, Game::Difficulty d) {
                                 return LevelBuilder::CreatePuzzlePackLevel(lv, d, key, false, false, nullptr,
                                                                            std::nullopt);
                             },
                             [key] { return LevelCounts::GetPuzzlePackLevelNum(key); },
                             [key] { return LevelBuilder::GetPuzzlePackLevelNum(key); }});
    for (auto key : engine::EnumValues<Game::EventKey>())
        if (key != Game::EventKey::None)
            lists.push_back({"Event_" + engine::EnumName(key) + "_0", true,
                             [key](int lv, Game::Difficulty d) {
                                 return LevelBuilder::CreateEventLevel(lv, d, key, false, false, nullptr, std::nullopt);
                             },
                             [key] { return LevelCounts::GetEventLevelNum(key); },
                             [key] { return LevelBuilder::GetEventLevelNum(key); }});
    return lists;
}

// The main lists follow the A/B group: "sltdiff" plays pattern 1, every other group pattern 0.
void SelectMainList(const std::string& listName) {
    // Any name but "Levels_1" sets no value, which also undoes an earlier choice of pattern 1
    // within the same test.
    Game::RemoteSettings::SetRemoteValue(Game::RemoteConfigKey::abkey,
                                         listName == "Levels_1" ? std::optional<std::string>("sltdiff") : std::nullopt);
}

class LevelContentTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        engine::Application::SetStreamingAssetsPath(BuildStreamingAssets());
        Game::PlayPresentation::Install();
        // SetOverride takes the address and the salt together, so the current salt is read first
        // and handed back unchanged. Only the address moves, to the local server that serves the
        // delivery folder.
        const std::string salt = Game::PictureDeliverySettings::Salt();
        Server(BuildDeliveryFolder());
        Game::PictureDeliverySettings::SetOverride(Server().BaseAddress(), salt);
    }
};

TEST_F(LevelContentTest, ListsAreLineFeedOnlyWithoutBlanksAroundCommas) {
    for (const auto& list : AllLists()) {
        SCOPED_TRACE(list.Name);
        const std::string text = ReadText(fs::path(PUZZLE_CONTENT_DIR) / (list.Name + ".txt"));
        // Stops here on a missing or empty file, since empty text would pass each of the searches
        // below.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find('\r'), std::string::npos);
        EXPECT_EQ(text.find(" ,"), std::string::npos);
        EXPECT_EQ(text.find(", "), std::string::npos);
        // Finds an empty row between two others. A single line feed at the end of the file is
        // allowed.
        EXPECT_EQ(text.find("\n\n"), std::string::npos);
    }
    // Level 1 is the tutorial board.
    EXPECT_EQ(LevelBuilder::GetRecommendedBoardTemplateName(1, Game::Difficulty::Normal), "Pieces_6_A");
}

TEST_F(LevelContentTest, EveryPictureIsShippedOrOnTheDeliveryNetwork) {
    const auto shipped =
        Game::PictureSource::ParseBundleListText(ReadText(fs::path(PUZZLE_CONTENT_DIR) / "BundleList.txt"));
    // The names come from the lists themselves. A name in the bundle list must be a ".jpg" among
    // the shipped assets; any other must be in the delivery folder, under the file name that
    // RemoteFileName derives from it.
    for (const auto& name : picturegen::PictureNamesInLists(PUZZLE_CONTENT_DIR)) {
        SCOPED_TRACE(name);
        if (shipped.contains(name))
            EXPECT_TRUE(fs::exists(BuildStreamingAssets() + "/picture/" + name + ".jpg"));
        else
            EXPECT_TRUE(fs::exists(BuildDeliveryFolder() + "/pictures/" + Game::PictureSource::RemoteFileName(name)));
    }
    // Covers bundled names that no level list mentions, which the loop above never reaches.
    for (const auto& name : shipped)
        EXPECT_TRUE(fs::exists(BuildStreamingAssets() + "/picture/" + name + ".jpg")) << name;
}

// The daily challenge comes with the game: every whole page of the daily list and every daily
// puzzle has its picture shipped, so neither the calendar nor a daily puzzle waits on the network.
TEST_F(LevelContentTest, EveryDailyCalendarPageAndPuzzleHasAShippedPicture) {
    const auto shipped =
        Game::PictureSource::ParseBundleListText(ReadText(fs::path(PUZZLE_CONTENT_DIR) / "BundleList.txt"));
    ASSERT_EQ(LevelBuilder::GetDailyChallengeNum(), 31) << "two whole pages and a leftover day";
    ASSERT_EQ(Game::DailyChallenge::GetMaxCalendar(), 2);
    // Pages count from 0, so with a maximum of 2 the pages checked are 0 and 1. The leftover day
    // belongs to no whole page and is covered only by the row loop below.
    for (int page = 0; page < Game::DailyChallenge::GetMaxCalendar(); ++page) {
        const std::string name = Game::DailyChallenge::GetCalendarTextureName(page);
        SCOPED_TRACE(name);
        EXPECT_TRUE(shipped.contains(name));
        EXPECT_TRUE(fs::exists(BuildStreamingAssets() + "/picture/" + name + ".jpg"));
    }
    for (const auto& line : engine::Split(ReadText(fs::path(PUZZLE_CONTENT_DIR) / "DailyChallenge_0.txt"), '\n')) {
        const auto fields = engine::Split(line, ',');
        // The picture name is the second field. The empty piece after a final line feed has fewer
        // than two fields and is passed over.
        if (fields.size() < 2) continue;
        EXPECT_TRUE(shipped.contains(engine::Trim(fields[1]))) << line;
    }
}

TEST_F(LevelContentTest, EveryListIsCountedAsTheRowsTheBuilderReads) {
    // Every level list shipped, every main-list pattern among them, is in the table.
    const std::regex levelList(R"((Levels|DailyChallenge|AnniversaryLimited|PuzzlePack_\w+|Event_\w+)_\d+\.txt)");
    std::set<std::string> listed;
    for (const auto& list : AllLists()) listed.insert(list.Name + ".txt");
    int shipped = 0;
    for (const auto& entry : fs::directory_iterator(PUZZLE_CONTENT_DIR)) {
        const std::string file = entry.path().filename().string();
        // The whole file name has to match, so other text files in the folder, such as
        // BundleList.txt, are not counted.
        if (!std::regex_match(file, levelList)) continue;
        ++shipped;
        EXPECT_TRUE(listed.contains(file)) << file << " is a level list the table does not name";
    }
    // The loop shows that each file is in the table; equal counts then show the reverse. A table
    // entry without a file would leave shipped one below listed.size().
    EXPECT_EQ(shipped, static_cast<int>(listed.size()));

    for (const auto& list : AllLists()) {
        SCOPED_TRACE(list.Name);
        const auto rows =
            LevelBuilder::ParseLevels(ReadText(fs::path(PUZZLE_CONTENT_DIR) / (list.Name + ".txt")), list.Name);
        // Has to come before the counts below, which would otherwise describe whichever main list
        // was selected last.
        if (engine::StartsWith(list.Name, "Levels_")) {
            SelectMainList(list.Name);
            EXPECT_EQ(Game::LevelCounts::LevelListName(Game::LevelCounts::LevelPattern()), list.Name);
        }
        // Without this, a list that parses to nothing would pass as 0 == 0.
        EXPECT_GT(rows.size(), 0u);
        EXPECT_EQ(list.Count(), static_cast<int>(rows.size()));
        EXPECT_EQ(list.BuilderCount(), static_cast<int>(rows.size()));
    }
}

// One test per list, so the lists build side by side.
class LevelListBuildTest : public LevelContentTest, public ::testing::WithParamInterface<std::string> {};

// The parameter is only a name; the case is looked up again in a fresh table, which must stay
// alive as long as the reference into it. Each row is built through the same builder call the
// table holds, then compared with the row parsed straight from the file.
TEST_P(LevelListBuildTest, EveryRowBuildsAtEveryDifficulty) {
    const auto lists = AllLists();
    const auto found = std::find_if(lists.begin(), lists.end(), [](const ListCase& c) { return c.Name == GetParam(); });
    ASSERT_NE(found, lists.end());
    const ListCase& list = *found;
    const auto rows =
        LevelBuilder::ParseLevels(ReadText(fs::path(PUZZLE_CONTENT_DIR) / (list.Name + ".txt")), list.Name);
    ASSERT_FALSE(rows.empty());
    // Selects the pattern before the first build, or the boards of "Levels_1" would come from the
    // other list and their pictures would not match the rows.
    if (engine::StartsWith(list.Name, "Levels_")) SelectMainList(list.Name);
    int boards = 0;
    for (int lv = 1; lv <= static_cast<int>(rows.size()); ++lv) {
        for (auto difficulty : {Game::Difficulty::Normal, Game::Difficulty::Hard, Game::Difficulty::Expert}) {
            if (!list.HasDifficulties && difficulty != Game::Difficulty::Normal) continue;
            SCOPED_TRACE(list.Name + " level " + std::to_string(lv) + " " + engine::EnumName(difficulty));
            auto task = list.Build(lv, difficulty);
            // The build is asynchronous, so the task is run to completion before GetResult is
            // asked for the board.
            RunUntilDone(task);
            auto* board = task.GetResult().Get();
            ASSERT_TRUE(board);
            // Levels start at 1 and rows at 0: level 1 is compared with rows[0].
            EXPECT_EQ(board->GetTextureName(), rows[lv - 1].TextureName);
            EXPECT_GT(board->TotalMovablePieceNum(), 0);
            // Each board is ended before the next is built, so only one is alive at a time.
            LevelBuilder::Terminate(board);
            ++boards;
        }
    }
    // Confirms that no combination was skipped: a list of 10 rows gives 30 boards with
    // difficulties and 10 without.
    EXPECT_EQ(boards, static_cast<int>(rows.size()) * (list.HasDifficulties ? 3 : 1));
}

// Runs while tests are being registered, before any SetUp. AllLists must therefore only put
// together names and lambdas, and must not read files or settings.
std::vector<std::string> ListNames() {
    std::vector<std::string> names;
    for (const auto& list : AllLists()) names.push_back(list.Name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Lists, LevelListBuildTest, ::testing::ValuesIn(ListNames()),
                         [](const ::testing::TestParamInfo<std::string>& list) { return list.param; });

TEST_F(LevelContentTest, EverySkinFindsItsResources) {
    // Must run before the HasTemplate checks, which look up the frame and trail templates by path.
    Game::SkinTemplates::RegisterTemplates();
    for (auto key : engine::EnumValues<Game::SkinKey>()) {
        const int v = static_cast<int>(key);
        const std::string name = engine::EnumName(key);
        // Names ending in First or Last, and None, are passed over: no resource is expected for
        // them.
        if (engine::EndsWith(name, "First") || engine::EndsWith(name, "Last") || key == Game::SkinKey::None) continue;
        SCOPED_TRACE(name);
        // The numeric value decides the kind of skin: below 300 a background image on disk, 300 to
        // 399 a frame template, 400 and up a trail template. A value of 350, for example, is
        // looked up by FramePath. New skins have to be numbered inside the right range.
        if (v < 300)
            EXPECT_TRUE(fs::exists(BuildStreamingAssets() + "/background/" + name + ".png"));
        else if (v < 400)
            EXPECT_TRUE(engine::Resources::HasTemplate(Game::SkinTemplates::FramePath(key)));
        else
            EXPECT_TRUE(engine::Resources::HasTemplate(Game::SkinTemplates::TrailPath(key)));
    }
    EXPECT_TRUE(engine::Resources::Exists("TemplateAppearLevelList"));
}

}  // namespace
