// The home-puzzle chain and its resource, the picture loader's shared references and time
// limit, and the partner link checks: rules with no screen at all.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/core/Resources.h"
#include "game/play/level/HomePuzzle.h"
#include "game/shell/home/HomeLinks.h"
#include "game/shell/home/HomePuzzleLoader.h"
#include "tests/game/home/HomeFixture.h"

using namespace Game;
using hometest::HomeTest;
using D = Difficulty;
using Group = HomePuzzle::GroupData;

TEST_F(HomeTest, TheFrontierAndWhatIsReachedFollowTheChainOfDifficulties) {
    const int n = LevelGroup::MaxLevelNum();
    const int m = LevelGroup::MaxGroupNum();
    // With a single group, the successor of group 1 at Normal would be group 1 at Hard, and the
    // expectations on group 2 would mean nothing.
    ASSERT_GE(m, 2);
    // New player.
    EXPECT_EQ(HomePuzzle::GetLatestHomePuzzleData(), (HomePuzzle::LevelData{1, D::Normal}));
    EXPECT_TRUE(HomePuzzle::ReachedHomePuzzle(1, D::Normal));
    EXPECT_FALSE(HomePuzzle::ReachedHomePuzzle(2, D::Normal));
    // The chain has no entry before group 1 at Normal, so the result is empty, which tests as
    // false.
    EXPECT_FALSE(HomePuzzle::GetPrevHomePuzzleGroupData(1, D::Normal));
    EXPECT_EQ(HomePuzzle::GetNextHomePuzzleGroupData(1, D::Normal), (Group{2, D::Normal}));
    // At level 45: group 2 at Normal, nothing at Hard.
    Player().Level = 45;
    // At Normal the player's level alone moves the frontier: 45 falls in the second group. Hard
    // stays shut for every group until the Normal levels are finished, so even group 1 is not
    // reached there.
    EXPECT_TRUE(HomePuzzle::ReachedHomePuzzle(2, D::Normal));
    EXPECT_FALSE(HomePuzzle::ReachedHomePuzzle(1, D::Hard));
    // Past the last level with 1..39 cleared at Hard: frontier (40, Hard).
    Player().Level = n + 1;
    // Level n + 1 says Normal is finished, so the frontier moves on to Hard and is read from the
    // cleared levels there. With 1 to 39 cleared it stands at 40, which still belongs to group 1,
    // so group 2 at Hard is not reached yet.
    ClearLevels(1, 39, D::Hard);
    EXPECT_EQ(HomePuzzle::GetLatestHomePuzzleData(), (HomePuzzle::LevelData{40, D::Hard}));
    EXPECT_TRUE(HomePuzzle::ReachedHomePuzzle(1, D::Hard));
    EXPECT_FALSE(HomePuzzle::ReachedHomePuzzle(2, D::Hard));
    EXPECT_TRUE(HomePuzzle::ReachedHomePuzzle(m, D::Normal));
    // The highest difficulty is worked out per group. The frontier has entered group 1 at Hard but
    // not group 2, so group 2 falls back to Normal.
    EXPECT_EQ(HomePuzzle::GetMaxReachedHomePuzzleDifficulty(1), D::Hard);
    EXPECT_EQ(HomePuzzle::GetMaxReachedHomePuzzleDifficulty(2), D::Normal);
    // Everything cleared everywhere.
    ClearLevels(1, n, D::Hard);
    ClearLevels(1, n, D::Expert);
    // With nothing left to clear, the frontier is one past the last level at Expert. Code that
    // takes a level from it must allow for n + 1, which is no real level, while the last group
    // still counts as reached.
    EXPECT_EQ(HomePuzzle::GetLatestHomePuzzleData(), (HomePuzzle::LevelData{n + 1, D::Expert}));
    EXPECT_TRUE(HomePuzzle::ReachedHomePuzzle(m, D::Expert));
    // The chain's ends.
    EXPECT_EQ(HomePuzzle::GetNextHomePuzzleGroupData(m, D::Normal), (Group{1, D::Hard}));
    // Stepping back from group 1 lands on the last group of the difficulty below. The chain is
    // therefore one line: Normal 1 to m, Hard 1 to m, Expert 1 to m, with no successor after the
    // last.
    EXPECT_EQ(HomePuzzle::GetPrevHomePuzzleGroupData(1, D::Expert), (Group{m, D::Hard}));
    EXPECT_EQ(HomePuzzle::GetPrevHomePuzzleGroupData(1, D::Hard), (Group{m, D::Normal}));
    EXPECT_FALSE(HomePuzzle::GetNextHomePuzzleGroupData(m, D::Expert));
    // A difficulty outside the known ones throws instead of passing for "not reached".
    EXPECT_THROW(HomePuzzle::ReachedHomePuzzle(1, static_cast<D>(7)), engine::ArgumentOutOfRangeException);
}

TEST_F(HomeTest, TheDefaultHomePuzzleIsThePendingClearThenTheFrontier) {
    Player().Level = 50;
    EXPECT_EQ(HomePuzzle::GetDefaultHomePuzzleGroupData(), (Group{2, D::Normal}));
    // While this flag is set, the last new clear wins over the frontier. Level 12 at Hard gives
    // group 1 at Hard, although level 50 puts the frontier in group 2 at Normal.
    Player().IsWaitingHomePuzzleCheck = true;
    Player().LastNewClearedNormalLevel = 12;
    Player().LastNewClearedDifficulty = D::Hard;
    EXPECT_EQ(HomePuzzle::GetDefaultHomePuzzleGroupData(), (Group{1, D::Hard}));
}

TEST_F(HomeTest, TheHomePuzzleListIsParsedStrictly) {
    // One text covers the tolerated variations: a CRLF ending, an empty line, a line of blanks, a
    // row wrapped in quotes as a whole, and a last row with no line ending. Three rows must
    // remain.
    auto infos = HomePuzzle::ParseHomePuzzleInfoText("a\tA\tX\r\n\n  \n\"b\tB\tY\"\nc\tC\tZ", "list");
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].Country, "X") << "a CR before the LF is not part of the country";
    EXPECT_EQ(infos[1].Name, "b");
    EXPECT_EQ(infos[2].Country, "Z");
    // A text without any row is an error, not an empty list.
    EXPECT_THROW(HomePuzzle::ParseHomePuzzleInfoText("", "list"), HomePuzzleFormatException);
    EXPECT_THROW(HomePuzzle::ParseHomePuzzleInfoText(" \n\r\n", "list"), HomePuzzleFormatException);
    // One row with two of its three fields rejects the whole text, even though the row before it
    // is good.
    EXPECT_THROW(HomePuzzle::ParseHomePuzzleInfoText("a\tA\tX\nb\tB\n", "list"), HomePuzzleFormatException);
    // Rows repeat when there are more groups than rows.
    engine::Resources::Add("HomePuzzle_Expert",
                           std::make_shared<engine::TextAsset>("HomePuzzle_Expert", "p0\td\tc\np1\td\tc\n"));
    // Group numbers start at 1 and wrap over the rows. With two rows, group 3 gives (3 - 1) % 2 =
    // 0, the first row, and group 4 gives 3 % 2 = 1, the second.
    EXPECT_EQ(HomePuzzle::GetTextureName(3, D::Expert), "p0");
    EXPECT_EQ(HomePuzzle::GetTextureName(4, D::Expert), "p1");
    EXPECT_FALSE(HomePuzzle::GetTextureName(1, D::Normal).empty()) << "the shipped list";
}

namespace {

// Stands in for the source of the pictures. A requested picture stays pending until the test
// completes its entry in Pending, so the test decides when it arrives, if at all. Dropped records
// each name the loader lets go. Both callbacks capture this struct, so the loader may call them
// only while it lives.
struct FakePictures {
    std::map<std::string, std::shared_ptr<engine::TaskCompletionSource<HomePuzzlePictureLoader::TexturePtr>>> Pending;
    std::vector<std::string> Dropped;
    std::shared_ptr<HomePuzzlePictureLoader> Loader() {
        return std::make_shared<HomePuzzlePictureLoader>(
            [this](std::string name) {
                auto source = std::make_shared<engine::TaskCompletionSource<HomePuzzlePictureLoader::TexturePtr>>();
                // A further request for the same name replaces the entry. A test that still needs
                // the earlier source has to keep its pointer before loading again.
                Pending[name] = source;
                return source->GetTask();
            },
            [this](const std::string& name) { Dropped.push_back(name); });
    }
};

std::shared_ptr<engine::Texture2D> SomeTexture() { return std::make_shared<engine::Texture2D>(4, 4); }

}  // namespace

TEST_F(HomeTest, APictureSharedByTwoCardsIsDroppedOnlyWhenBothLetGo) {
    FakePictures pictures;
    HomePuzzleLoader::SetLoader(pictures.Loader());
    auto first = HomePuzzleLoader::LoadTexture("pic");
    pictures.Pending["pic"]->TrySetResult(SomeTexture());
    auto second = HomePuzzleLoader::LoadTexture("pic");
    pictures.Pending["pic"]->TrySetResult(SomeTexture());
    ASSERT_TRUE(first.IsCompletedSuccessfully() && second.IsCompletedSuccessfully());
    // Each successful load holds one reference and each DestroyTexture gives one back: 2, then 1
    // with nothing dropped, then 0, when the drop callback runs.
    EXPECT_EQ(HomePuzzleLoader::Loader().ReferenceCount("pic"), 2);
    HomePuzzleLoader::DestroyTexture("pic");
    EXPECT_TRUE(pictures.Dropped.empty());
    HomePuzzleLoader::DestroyTexture("pic");
    EXPECT_EQ(pictures.Dropped, std::vector<std::string>{"pic"});
    HomePuzzleLoader::DestroyTexture("pic");  // one too many changes nothing
    EXPECT_EQ(pictures.Dropped.size(), 1u);
}

TEST_F(HomeTest, APictureThatNeverArrivesYieldsNoneAfterTheTimeLimit) {
    FakePictures pictures;
    HomePuzzleLoader::SetLoader(pictures.Loader());
    auto loading = HomePuzzleLoader::LoadTexture("hung");
    // The limit is turned into frames of 0.05 s. Stopping two frames short and then stepping four
    // brackets it: a limit of 10 s would mean 198 frames, still waiting, then 202, given up.
    _frames.Step(static_cast<int>(HomePuzzleLoader::LoadTimeoutSeconds / 0.05) - 2);
    EXPECT_FALSE(loading.IsCompleted());
    _frames.Step(4);
    ASSERT_TRUE(loading.IsCompletedSuccessfully());
    // Running out of time is not a failed task. It completes successfully with a null picture, so
    // callers have to check the result and not just the task's state.
    EXPECT_EQ(loading.GetResult(), nullptr);
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "timed out: hung"));
    // The picture comes after all: nobody shows it, so the cache lets it go at once.
    pictures.Pending["hung"]->TrySetResult(SomeTexture());
    // The caller got null and has nothing to give back, so a reference kept for the late picture
    // would never be released.
    EXPECT_EQ(HomePuzzleLoader::Loader().ReferenceCount("hung"), 0);
    EXPECT_EQ(pictures.Dropped, std::vector<std::string>{"hung"});
}

TEST_F(HomeTest, ALatePictureStaysCachedWhileACardThatWaitedInTimeHoldsIt) {
    FakePictures pictures;
    HomePuzzleLoader::SetLoader(pictures.Loader());
    auto given = HomePuzzleLoader::LoadTexture("pic");
    // Kept because the second load of the same name may replace the entry in Pending.
    auto first = pictures.Pending["pic"];
    _frames.Step(static_cast<int>(HomePuzzleLoader::LoadTimeoutSeconds / 0.05) + 2);
    ASSERT_TRUE(given.IsCompletedSuccessfully());
    auto second = HomePuzzleLoader::LoadTexture("pic");
    pictures.Pending["pic"]->TrySetResult(SomeTexture());
    ASSERT_TRUE(second.IsCompletedSuccessfully() && second.GetResult());
    // The first card's picture arrives while the second card holds the same name. The count must
    // stay at 1: dropping to 0 would take the picture from the second card, and 2 would leave a
    // reference nobody returns.
    first->TrySetResult(SomeTexture());
    EXPECT_EQ(HomePuzzleLoader::Loader().ReferenceCount("pic"), 1);
    EXPECT_TRUE(pictures.Dropped.empty());
}

TEST_F(HomeTest, PartnerLinksAreCheckedInOrderAndTheLevelIsReadStrictly) {
    struct Case {
        const char* Url;
        std::optional<int> Level;
        const char* Warning;
    };
    // The rows follow the order of the checks: empty text, missing scheme, unknown scheme,
    // unreadable level, level out of range. The level must be digits throughout, so "5x" and "+5"
    // fail, and a number too large for an int is refused instead of wrapping. A level that reads
    // well but lies outside 1 to 10 is named in the warning.
    const Case cases[] = {
        {"quorbin://lumadex/5", 5, ""},
        {"https://example.com/go/lumadex/10?x=1", 10, ""},
        {"", std::nullopt, "DeepLink URL is empty."},
        {"lumadex/5", std::nullopt, "Invalid URL: lumadex/5"},
        {"ftp://lumadex/5", std::nullopt, "Invalid URL scheme: ftp"},
        {"quorbin://lumadex/abc", std::nullopt, "Start level is invalid."},
        {"quorbin://lumadex", std::nullopt, "Start level is invalid."},
        {"quorbin://lumadex/5x", std::nullopt, "Start level is invalid."},
        {"quorbin://lumadex/+5", std::nullopt, "Start level is invalid."},
        {"quorbin://lumadex/99999999999999999999", std::nullopt, "Start level is invalid."},
        {"quorbin://lumadex/11", std::nullopt, "Start level is invalid: 11"},
        {"quorbin://lumadex/0", std::nullopt, "Start level is invalid: 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Url);
        auto check = HomeLinks::CheckLumadexLink(c.Url);
        EXPECT_EQ(check.StartLevel, c.Level);
        EXPECT_EQ(check.Warning, c.Warning);
    }
    // The type comes back in lower case, so capitals in a link do not matter.
    EXPECT_EQ(HomeLinks::UrlType("quorbin://Lumadex/5"), "lumadex");
    EXPECT_EQ(HomeLinks::UrlType(std::string(5000, 'a')), "");
}

TEST_F(HomeTest, AnAcceptedPartnerLinkClearsTheFirstLevelsAndStartsAfterThem) {
    HomeController home;
    // The quotes are there for the JSON check further down: unescaped, they would end the string
    // early and the parse would throw.
    const std::string url = "quorbin://lumadex/10?name=\"x\"";
    home.HandleLumadexDeepLink(url);
    EXPECT_EQ(Player().Level, 11);
    for (int level = 1; level <= 10; ++level)
        EXPECT_TRUE(SaveData::LevelDataSaver::Instance().Data().IsCompleted(level, D::Normal));
    // Level 11 is where the player now stands, so it must not be marked as cleared along with the
    // ten before it.
    EXPECT_FALSE(SaveData::LevelDataSaver::Instance().Data().IsCompleted(11, D::Normal));
    const auto json = nlohmann::json::parse(InstallParams{"deeplink", url}.ToJson());
    EXPECT_EQ(json["source"], "deeplink");
    EXPECT_EQ(json["urlParam"], url) << "the link's quotes stay inside the string";
    // The same link once past level 1 changes nothing.
    home.HandleLumadexDeepLink("quorbin://lumadex/3");
    // Level 3 is within the accepted range, so it is the player's progress that stops this link.
    // Applying it would have moved the player back to level 4.
    EXPECT_EQ(Player().Level, 11);
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "Already played level: 11"));
}
