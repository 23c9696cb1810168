/*
 * Takes level lists, board templates and pictures through LevelBuilder to finished boards, and
 * then saves and resumes those boards. Lists are plain text resources: a test adds its own under
 * the name the loader will look up, or uses the content in place. Builds are tasks, so the fixture
 * steps them to their end before a board can be examined. Tests that build several boards in turn
 * terminate one before building the next. Saved games go through the shared BoardDataSaver, whose
 * record the resume tests edit directly to set up the situation they need.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/base/Utf.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/foundation/save_data/BoardDataSaver.h"
#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/play/board/Board.h"
#include "game/play/board/BoardTemplate.h"
#include "game/play/board/BoardTemplateLoader.h"
#include "game/play/board/Piece.h"
#include "game/play/level/BoardTemplateDefinition.h"
#include "game/play/level/LevelBuilder.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"
#include "game/play/pictures/PictureDeliverySettings.h"
#include "game/play/presentation/PlayPresentation.h"
#include "game/services/hub/RemoteSettings.h"
#include "tests/support/game/PlayTestSupport.h"

namespace {

using Game::Difficulty;
using Game::GameMode;
using Game::LevelBuilder;

// Gives the builds their streaming assets, an application version and the play presentation. Tests
// that need downloaded pictures start the server themselves, which lets one of them run with
// nothing served.
class LevelBuilderTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        engine::Application::SetStreamingAssetsPath(BuildStreamingAssets());
        // Pinned because a saved board resumes only under the version that saved it: the resume
        // test expects "1.2.3" to match and "1.2.2" not to.
        engine::Application::SetVersion("1.2.3");
        Game::PlayPresentation::Install();
    }

    // The build's delivery folder behind a loopback server, under the shipped salt.
    void ServeBuildPictures() {
        // Read before the server starts and before the override is set. SetOverride takes address
        // and salt together, so the salt in force on entry has to be kept to be handed back
        // unchanged.
        const std::string salt = Game::PictureDeliverySettings::Salt();
        Server(BuildDeliveryFolder());
        Game::PictureDeliverySettings::SetOverride(Server().BaseAddress(), salt);
    }

    // Steps the task to its end, then hands out the bare board pointer, which is null when no
    // picture could be had. The board outlives the task, so the caller passes it to
    // LevelBuilder::Terminate when it is done with it. A build that fails is expected to throw
    // from here; a test that wants to read the error itself uses RunUntilDone instead.
    Game::Board* Build(engine::Task<LevelBuilder::BoardRef> task) {
        RunUntilDone(task);
        return task.GetResult().Get();
    }

    // Adding under a name already in use must replace the earlier text. The parse test relies on
    // this when it adds "Try_1" first broken and then whole.
    static void AddList(const std::string& name, const std::string& text) {
        engine::Resources::Add(name, std::make_shared<engine::TextAsset>(name, text));
    }
};

TEST_F(LevelBuilderTest, RowsTakeFieldsAsTheyStandAndFillMissingTemplatesFromTheFirst) {
    // Six lines go in and four rows come out: the line of two spaces and the empty line are
    // dropped. The fifth field of the third row is ignored, and the last row ends in CRLF.
    auto rows = LevelBuilder::ParseLevels("T,P\n  \n\nT,P,H\nT,P,H,E,extra\nT, P,H,E\r\n", "test");
    ASSERT_EQ(rows.size(), 4u);
    auto templates = [](const LevelBuilder::LevelData& r) {
        return r.NormalTemplateName + "|" + r.HardTemplateName + "|" + r.ExpertTemplateName;
    };
    // The fields are the normal template, picture, hard template and expert template. A missing
    // one falls back to the first field, not to its neighbour: "T,P,H" gives T for Expert, not H.
    EXPECT_EQ(templates(rows[0]), "T|T|T");
    EXPECT_EQ(templates(rows[1]), "T|H|T");
    EXPECT_EQ(templates(rows[2]), "T|H|E");
    // Fields are not trimmed, so the space after the comma stays in the picture name. The carriage
    // return belongs to the line end and must not stick to the last field, which the next check
    // shows.
    EXPECT_EQ(rows[3].TextureName, " P");
    EXPECT_EQ(rows[3].ExpertTemplateName, "E");
    EXPECT_EQ(rows[0].BoardTemplateName, "T");
    EXPECT_EQ(rows[0].Moves, 0);
    // One bad row fails the whole list: "lonely" has no second field to take as its picture, and
    // the good row before it is not returned.
    EXPECT_THROW(LevelBuilder::ParseLevels("T,P\nlonely\n", "test"), engine::IndexOutOfRangeException);
}

// A list saved with CRLF line ends builds every puzzle as the same list saved with LF.
TEST_F(LevelBuilderTest, ListsWithCrlfLineEndsBuildAsWithLf) {
    using Game::PuzzlePackKey;
    // The bar stands for a line end, which lines() replaces with LF or CRLF. A stray carriage
    // return would spoil the last field: the expert template with four fields, the picture name
    // with two.
    const std::string four = "Pieces_6_A,pic_0001,Pieces_24_A,Pieces_40_A|Pieces_8_A,pic_0002,Pieces_24_A,Pieces_40_A|";
    const std::string two = "Pieces_6_A,pic_0001|Pieces_8_A,pic_0002|";
    auto lines = [](const std::string& text, const char* end) { return engine::Replace(text, "|", end); };
    struct Case {
        const char* Label;
        PuzzlePackKey Pack;
        std::string List;
        Difficulty Level;
        int Lv;
        const char* Picture;
        int Movable;
    };
    // The movable count shows which template was used. Row 2 gives 40 under Expert with four
    // fields (Pieces_40_A) and 8 under Normal (Pieces_8_A). The count can be below the number in
    // the name: Pieces_6_A is expected to give 4. Each case has a pack of its own, so a list
    // loaded for one cannot answer for another.
    const std::vector<Case> cases = {
        {"four fields, LF, Expert", PuzzlePackKey::BabyAnimals, lines(four, "\n"), Difficulty::Expert, 2, "pic_0002",
         40},
        {"four fields, CRLF, Expert", PuzzlePackKey::MasterpiecePainting, lines(four, "\r\n"), Difficulty::Expert, 2,
         "pic_0002", 40},
        {"four fields, CRLF, Hard", PuzzlePackKey::WorldHeritage, lines(four, "\r\n"), Difficulty::Hard, 1, "pic_0001",
         24},
        {"two fields, CRLF", PuzzlePackKey::Cats, lines(two, "\r\n"), Difficulty::Normal, 2, "pic_0002", 8},
        {"two fields, CRLF, Expert falls back to the first", PuzzlePackKey::WorldTravel, lines(two, "\r\n"),
         Difficulty::Expert, 1, "pic_0001", 4},
        {"two fields, CRLF, the last row without its line end", PuzzlePackKey::Dogs,
         "Pieces_6_A,pic_0001\r\nPieces_8_A,pic_0002", Difficulty::Normal, 2, "pic_0002", 8},
        {"CRLF blank lines", PuzzlePackKey::Botanical, "\r\n" + lines(two, "\r\n\r\n \r\n"), Difficulty::Normal, 2,
         "pic_0002", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        AddList(engine::Format("PuzzlePack_{0}_0", c.Pack), c.List);
        // Two rows are expected in every case, including the list with blank lines before, between
        // and after its rows.
        EXPECT_EQ(LevelBuilder::GetPuzzlePackLevelNum(c.Pack), 2);
        auto* board =
            Build(LevelBuilder::CreatePuzzlePackLevel(c.Lv, c.Level, c.Pack, false, false, nullptr, std::nullopt));
        ASSERT_TRUE(board);
        EXPECT_EQ(board->GetTextureName(), c.Picture);
        EXPECT_EQ(board->TotalMovablePieceNum(), c.Movable);
        LevelBuilder::Terminate(board);
    }
}

TEST_F(LevelBuilderTest, LevelNumbersWrapAndOutOfRangeLookupsAreNamedErrors) {
    std::vector<LevelBuilder::LevelData> rows(100);
    for (int i = 0; i < 100; ++i) rows[i].TextureName = std::to_string(i);
    // Levels count from 1 and wrap at the end of the list, so level n reads row (n - 1) mod 100:
    // 101 gives row 0 and 100 gives row 99. Zero and negative levels are errors and do not wrap
    // backwards.
    EXPECT_EQ(LevelBuilder::RowOf(rows, 101, "x").TextureName, "0");
    EXPECT_EQ(LevelBuilder::RowOf(rows, 100, "x").TextureName, "99");
    EXPECT_THROW(LevelBuilder::RowOf(rows, 0, "x"), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(LevelBuilder::RowOf(rows, -3, "x"), engine::ArgumentOutOfRangeException);
    // An empty list has no row to wrap to, so it gets an error type of its own, even for a level
    // that would otherwise be valid.
    EXPECT_THROW(LevelBuilder::RowOf({}, 1, "x"), engine::InvalidOperationException);
}

TEST_F(LevelBuilderTest, FailedParseIsNotCachedUnderItsPattern) {
    LevelBuilder::LevelLoader loader;
    AddList("Try_0", "A,a\n");
    AddList("Try_1", "broken\n");
    // The number fills the placeholder, so 0 reads "Try_0" and 1 reads "Try_1".
    EXPECT_EQ(loader.Load(0, 0, "Try_{0}").size(), 1u);
    EXPECT_THROW(loader.Load(1, 1, "Try_{0}"), engine::IndexOutOfRangeException);
    // The same call must now read the new text. Had the failed attempt left an entry behind, the
    // two rows added here would not be seen.
    AddList("Try_1", "B,b\nC,c\n");
    EXPECT_EQ(loader.Load(1, 1, "Try_{0}").size(), 2u);
    try {
        loader.Load(7, 7, "Missing_{0}");
        FAIL();
    } catch (const engine::Exception& e) {
        // The message carries the name after the number is filled in, "Missing_7" and not
        // "Missing_{0}", so it tells which resource to look for.
        EXPECT_STREQ(e.what(), "Pattern not found. Missing_7");
    }
}

TEST_F(LevelBuilderTest, MainListFollowsTheLevelPatternGroup) {
    EXPECT_EQ(LevelBuilder::GetRecommendedBoardTemplateName(2, Difficulty::Normal), "Pieces_8_A");
    // The lookup above has already loaded a list. Repeating it after the setting changes shows
    // that the group takes part in the choice and that the earlier list is not simply reused:
    // level 2 goes from Pieces_8_A to Pieces_8_D.
    Game::RemoteSettings::SetRemoteValue(Game::RemoteConfigKey::abkey, "sltdiff");
    EXPECT_EQ(LevelBuilder::GetRecommendedBoardTemplateName(2, Difficulty::Normal), "Pieces_8_D");
    EXPECT_EQ(LevelBuilder::GetRecommendedBoardTemplateName(2, Difficulty::Expert), "Pieces_42_D");
    // This test adds no lists, so these counts come from the content in place and have to be
    // updated when rows are added to it or removed.
    EXPECT_EQ(LevelBuilder::GetLevelNum(), 60);
    EXPECT_EQ(LevelBuilder::GetPuzzlePackLevelNum(Game::PuzzlePackKey::Aerial), 5);
    EXPECT_EQ(LevelBuilder::GetEventLevelNum(Game::EventKey::Halloween), 5);
    EXPECT_EQ(LevelBuilder::GetDailyChallengeNum(), 31);
    EXPECT_EQ(LevelBuilder::GetAnniversaryLimitedNum(), 10);
    try {
        // None is a key without a list. It is not turned away beforehand but goes into the name
        // like the other keys, hence "Event_None_0" in the message.
        LevelBuilder::GetEventLevelNum(Game::EventKey::None);
        FAIL();
    } catch (const engine::Exception& e) {
        EXPECT_STREQ(e.what(), "Pattern not found. Event_None_0");
    }
}

TEST_F(LevelBuilderTest, EveryModeBuildsItsRowsBoardFromItsPicture) {
    ServeBuildPictures();
    // Make is a function, not a ready task, so that a build starts only when its turn comes, after
    // the board before it has been terminated.
    struct Case {
        const char* Label;
        std::function<engine::Task<LevelBuilder::BoardRef>()> Make;
        std::string Picture;
        int Movable;
    };
    const std::vector<Case> cases = {
        {"level 1 normal (tutorial)",
         [] { return LevelBuilder::CreateLevel(1, Difficulty::Normal, false, false, nullptr, std::nullopt); },
         "pic_0001", 4},
        {"level 1 hard",
         [] { return LevelBuilder::CreateLevel(1, Difficulty::Hard, false, false, nullptr, std::nullopt); }, "pic_0001",
         24},
        {"level 61 wraps",
         [] { return LevelBuilder::CreateLevel(61, Difficulty::Expert, false, false, nullptr, std::nullopt); },
         "pic_0001", 40},
        {"custom template",
         [] {
             // A template named by the caller takes the place of the row's, so Hard has no say in
             // the pieces: 12 are movable, from Pieces_12_C. The picture is still that of level 5.
             return LevelBuilder::CreateLevel(5, Difficulty::Hard, false, false, nullptr, std::string("Pieces_12_C"));
         },
         "pic_0005", 12},
        {"daily", [] { return LevelBuilder::CreateDailyChallenge(3, true, false, nullptr, std::nullopt); }, "dc_0003",
         12},
        {"anniversary", [] { return LevelBuilder::CreateAnniversaryLimited(2, false, true, nullptr, std::nullopt); },
         "an_0002", 18},
        {"pack (downloaded)",
         [] {
             return LevelBuilder::CreatePuzzlePackLevel(1, Difficulty::Normal, Game::PuzzlePackKey::BabyAnimals, false,
                                                        false, nullptr, std::nullopt);
         },
         "pack_BabyAnimals_01", 15},
        {"event (downloaded)",
         [] {
             return LevelBuilder::CreateEventLevel(2, Difficulty::Hard, Game::EventKey::SummerSunset, false, false,
                                                   nullptr, std::nullopt);
         },
         "event_SummerSunset_02", 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        auto* board = Build(c.Make());
        ASSERT_TRUE(board);
        EXPECT_EQ(board->GetTextureName(), c.Picture);
        EXPECT_EQ(board->TotalMovablePieceNum(), c.Movable);
        // A new board must come shuffled; one already in order would be solved before the first
        // move.
        EXPECT_FALSE(board->IsAllMatch());
        LevelBuilder::Terminate(board);
    }
    // Only the board remains of a build: the template instance is gone.
    _frames.Step(1);
    EXPECT_EQ(engine::FindFirstObjectByType<Game::BoardTemplate>(), nullptr);
}

// The board is built while its picture decodes on the worker, switched off so no frame shows or
// updates it without its picture; it is on, with the picture on every piece, once the build ends.
TEST_F(LevelBuilderTest, TheBoardIsBuiltWhileItsPictureDecodesAndIsOffUntilThePictureIsOnIt) {
    auto task = LevelBuilder::CreateLevel(3, Difficulty::Normal, false, false, nullptr, std::nullopt);
    std::vector<Game::Board*> boards;
    ASSERT_GE(_frames.StepUntilReal([&] {
        // The flag includes objects that are switched off. Without it the board waiting for its
        // picture would not be found.
        boards = engine::FindObjectsByType<Game::Board>(true);
        // The decode may be quick enough for the build to end before a waiting board is seen.
        // Stopping on completion as well covers that, and the checks on the waiting board are then
        // skipped.
        return !boards.empty() || task.IsCompleted();
    }),
              0);
    ASSERT_EQ(boards.size(), 1u);
    if (!task.IsCompleted()) {
        EXPECT_FALSE(boards[0]->GetGameObject()->ActiveSelf()) << "shown before its picture came";
        EXPECT_EQ(boards[0]->GetTextureName(), "");
    }
    RunUntilDone(task);
    auto* board = task.GetResult().Get();
    // It must be the very board seen during the wait, switched on at the end and not replaced by
    // another.
    ASSERT_EQ(board, boards[0]);
    EXPECT_TRUE(board->GetGameObject()->ActiveSelf());
    EXPECT_EQ(board->GetTextureName(), "pic_0003");
    const auto pieces = engine::FindObjectsByType<Game::Piece>();
    // Guards the loop below, which would pass without checking anything if no piece were found.
    ASSERT_FALSE(pieces.empty());
    for (auto* piece : pieces) {
        int showing = 0;
        // Renderers that are switched off count too, so a look that is not on display at the
        // moment must also carry the picture.
        for (auto* renderer : piece->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            const auto& material = renderer->GetMaterial();
            if (material && material->Texture() && material->Texture()->Name() == "pic_0003") ++showing;
        }
        EXPECT_EQ(showing, 2) << piece->GetGameObject()->Name() << ": both looks show the picture";
    }
}

// A picture that cannot be had leaves no board behind, not even a switched-off one.
TEST_F(LevelBuilderTest, NoPictureMeansNoBoard) {
    Server();  // nothing served
    auto* board = Build(LevelBuilder::CreatePuzzlePackLevel(1, Difficulty::Normal, Game::PuzzlePackKey::Cats, false,
                                                            false, nullptr, std::nullopt));
    // A missing picture ends in a null board, not in an exception, unlike the faulty template in
    // the next test.
    EXPECT_EQ(board, nullptr);
    _frames.Step(1);
    EXPECT_TRUE(engine::FindObjectsByType<Game::Board>(true).empty());
}

TEST_F(LevelBuilderTest, ATemplateWithoutAMovablePieceFailsAndLeavesNothingBehind) {
    const std::string resource = Game::BoardTemplateLoader::ResourceName("Pieces_12_C");
    auto doc = nlohmann::json::parse(engine::Resources::Load<engine::TextAsset>(resource)->Text());
    // The real template is kept except for its piece types and goes back under its own resource
    // name, so the build fails for want of a movable piece and not because the data cannot be
    // read.
    for (auto& piece : doc["pieces"]) piece["type"] = "Fixed";
    AddList(resource, doc.dump());
    auto task = LevelBuilder::CreateLevel(5, Difficulty::Hard, false, false, nullptr, std::string("Pieces_12_C"));
    // The task is run directly, not through Build, because the error is to be read from the task
    // and not thrown.
    RunUntilDone(task);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(engine::DescribeException(task.Error()),
              "engine::Exception: LinedBoardTemplate Pieces_12_C has no movable piece");
    // The step lets objects destroyed by the failed build go before the search for leftovers.
    _frames.Step(1);
    EXPECT_EQ(engine::FindFirstObjectByType<Game::BoardTemplate>(), nullptr);
    EXPECT_EQ(engine::FindFirstObjectByType<Game::Board>(), nullptr);
}

TEST_F(LevelBuilderTest, CustomPuzzleUsesItsOwnPictureTemplateAndNameSeed) {
    const std::string id = "AbCdEfGhIjKlMnOpQrSt-_";
    std::filesystem::create_directories(Game::CustomPuzzleTextureFileUtility::GetSaveDirectoryPath());
    // The unnamed stream is closed at the end of this statement, so the whole picture is on disk
    // before the build reads it.
    std::ofstream(Game::CustomPuzzleTextureFileUtility::GetSaveDirectoryPath() + id + ".jpg", std::ios::binary)
        << Jpeg(id, 200, 300);
    // The file alone is not enough: this record ties the picture name to its template,
    // Pieces_16_G, which is where the 16 movable pieces come from.
    Game::SaveData::CustomPuzzleDataSaver::Instance().Data().AddData({id + ".jpg", "Pieces_16_G", false});
    auto* board = Build(LevelBuilder::CreateCustomPuzzle(Difficulty::Normal, false, false, id + ".jpg"));
    ASSERT_TRUE(board);
    EXPECT_EQ(board->TotalMovablePieceNum(), 16);
    EXPECT_EQ(board->CustomBoardTextureFileName(), id + ".jpg");
    EXPECT_EQ(board->CustomBoardTemplateName(), "Pieces_16_G");
    // A custom puzzle is built without a level number, and its board is named as level 1.
    EXPECT_EQ(board->GetGameObject()->Name(), "Board_Lv1");
    // A name with neither file nor record gives null and does not throw.
    EXPECT_EQ(Build(LevelBuilder::CreateCustomPuzzle(Difficulty::Normal, false, false, "NotThereAtAllXXXXXXXXX.jpg")),
              nullptr);
}

TEST_F(LevelBuilderTest, ResumeRulesForTheSavedBoard) {
    auto* board = Build(LevelBuilder::CreateLevel(2, Difficulty::Normal, false, false, nullptr, std::nullopt));
    ASSERT_TRUE(board);
    auto& saver = Game::SaveData::BoardDataSaver::Instance();
    EXPECT_FALSE(LevelBuilder::HasPlayingBoardData());
    struct Case {
        const char* Label;
        GameMode Mode;
        int Level;
        const char* Version;
        bool Expected;
    };
    // Each refused case differs from an accepted one in a single point where it can: level 1 is
    // refused in the main mode but accepted in a pack, and version 1.2.2 is refused where 1.2.3 is
    // accepted.
    for (const Case& c : {Case{"main level 2", GameMode::Level, 2, "1.2.3", true},
                          Case{"main level 1 never", GameMode::Level, 1, "1.2.3", false},
                          Case{"pack level 1", GameMode::PuzzlePack, 1, "1.2.3", true},
                          Case{"other version", GameMode::Level, 2, "1.2.2", false},
                          Case{"level 0", GameMode::Event, 0, "1.2.3", false}}) {
        SCOPED_TRACE(c.Label);
        LevelBuilder::SavePlayingData(board, c.Mode, c.Level, Difficulty::Hard, Game::PuzzlePackKey::BabyAnimals,
                                      Game::EventKey::TropicalParadise);
        // SavePlayingData takes no version, so the record's own is overwritten after the save.
        saver.Data().SavedVersion = c.Version;
        EXPECT_EQ(LevelBuilder::HasPlayingBoardData(), c.Expected);
    }
    // The other fields are set back to those of the accepted "main level 2" case, which leaves the
    // missing piece list as the only ground for refusal.
    saver.Data().PieceDataList.reset();
    saver.Data().SavedVersion = "1.2.3";
    saver.Data().Level = 2;
    saver.Data().GameMode = GameMode::Level;
    EXPECT_FALSE(LevelBuilder::HasPlayingBoardData());
}

TEST_F(LevelBuilderTest, SavedBoardIsRestoredOnlyOnTheSamePuzzle) {
    auto* board = Build(LevelBuilder::CreateLevel(20, Difficulty::Normal, false, false, nullptr, std::nullopt));
    ASSERT_TRUE(board);
    auto pieces = board->Pieces();
    Game::Piece* a = nullptr;
    Game::Piece* b = nullptr;
    // Finds the first movable piece that has another of its type, together with that other. The
    // test on a keeps later pairs from replacing the first.
    for (auto* p : pieces)
        for (auto* q : pieces)
            if (!a && p != q && p->IsMovable() && p->PieceType() == q->PieceType()) a = p, b = q;
    ASSERT_TRUE(a && b);
    board->SwapImmediately(a, b);
    // Seven moves set this game apart from a new board, whose count is 0.
    board->ApplyMoves(7);
    LevelBuilder::SavePlayingData(board, GameMode::Level, 20, Difficulty::Normal, Game::PuzzlePackKey::BabyAnimals,
                                  Game::EventKey::TropicalParadise);
    // Taken before Terminate, since the board cannot be asked for its pieces afterwards.
    const auto saved = board->ConvertToPieceDataList();
    LevelBuilder::Terminate(board);

    // Another puzzle that happens to use the same template: the record is dropped, not applied.
    auto* other = Build(LevelBuilder::CreateLevel(27, Difficulty::Normal, false, false, nullptr, std::nullopt));
    ASSERT_TRUE(other);
    // With the same template the pieces of levels 20 and 27 could be matched up, so only the level
    // tells the two puzzles apart.
    EXPECT_FALSE(LevelBuilder::ApplyPlayingData(
        other, *Game::LevelInfo::LevelMode(27, Difficulty::Normal, false, false, std::nullopt)));
    EXPECT_FALSE(Game::SaveData::BoardDataSaver::Instance().Exists());
    EXPECT_EQ(other->Moves(), 0);
    LevelBuilder::Terminate(other);

    board = Build(LevelBuilder::CreateLevel(20, Difficulty::Normal, false, false, nullptr, std::nullopt));
    // The refused resume has deleted the record, so a new one is saved here to get the mode, level
    // and version right. Its pieces and moves are then replaced with those of the first game.
    LevelBuilder::SavePlayingData(board, GameMode::Level, 20, Difficulty::Normal, Game::PuzzlePackKey::BabyAnimals,
                                  Game::EventKey::TropicalParadise);
    auto* fresh = board;
    // Put the saved arrangement back and resume a fresh build of the same level from it.
    Game::SaveData::BoardDataSaver::Instance().Data().PieceDataList = saved;
    Game::SaveData::BoardDataSaver::Instance().Data().Moves = 7;
    auto info = Game::LevelInfo::LevelMode(20, Difficulty::Normal, false, false, std::nullopt);
    EXPECT_TRUE(LevelBuilder::ApplyPlayingData(fresh, *info));
    EXPECT_EQ(fresh->Moves(), 7);
    const auto restored = fresh->ConvertToPieceDataList();
    ASSERT_EQ(restored.size(), saved.size());
    // Compared by index, so the pieces must also come back in their saved order. The swap made
    // earlier shows up in the positions.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(restored[i].Name, saved[i].Name);
        EXPECT_EQ(restored[i].CurrentPosition, saved[i].CurrentPosition);
        EXPECT_EQ(restored[i].AngleIndex, saved[i].AngleIndex);
    }
}

}  // namespace

namespace {

TEST_F(LevelBuilderTest, PreviewBoardsCutEveryTemplateAndEqualSeedsShuffleAlike) {
    // The shuffle seed comes from the puzzle's name, so the preview and the saved puzzle can
    // arrive at it separately.
    const std::uint32_t seed = static_cast<std::uint32_t>(
        Game::CustomPuzzleTextureFileUtility::GetSeedFromTextureName("AbCdEfGhIjKlMnOpQrSt-_"));
    auto picture = std::make_shared<engine::Texture2D>(picturegen::GeneratePicture("preview", 80, 120), "preview");
    // Returns the shuffled pieces as JSON text, so that two boards can be compared as strings. The
    // lambda has a return value, which rules out ASSERT; a missing board is reported with EXPECT
    // and gives an empty string.
    auto shuffleOf = [&](const std::string& templateName, std::uint32_t withSeed) {
        auto* board = Build(LevelBuilder::CreatePreviewBoard(picture, templateName, withSeed));
        EXPECT_TRUE(board) << templateName;
        if (!board) return std::string();
        EXPECT_EQ(board->GetGameObject()->Name(), "Board_Preview");
        EXPECT_GT(board->TotalMovablePieceNum(), 0) << templateName;
        EXPECT_FALSE(board->IsAllMatch()) << templateName;
        std::string pieces = engine::JsonWrite(board->ConvertToPieceDataList()).dump();
        LevelBuilder::Terminate(board);
        return pieces;
    };
    for (const auto& row : Game::BoardTemplateDefinition::Rows()) {
        SCOPED_TRACE(row.TemplateName);
        const std::string first = shuffleOf(row.TemplateName, seed);
        EXPECT_EQ(shuffleOf(row.TemplateName, seed), first);
    }
    // Neighbouring seeds must already give different shuffles. Two failed builds would both give
    // empty strings and so fail here as well.
    EXPECT_NE(shuffleOf("Pieces_24_K", seed), shuffleOf("Pieces_24_K", seed + 1));
    EXPECT_THROW(Build(LevelBuilder::CreatePreviewBoard(picture, "Pieces_99_Z", seed)), engine::Exception);

    // The preview is the game: a kept custom puzzle of that id starts with the same shuffle.
    const std::string id = "AbCdEfGhIjKlMnOpQrSt-_";
    // Writes the picture and its record under the name the seed was taken from, now with the file
    // extension. The extension must not change the seed, or the last comparison would fail.
    Game::CustomPuzzleTextureFileUtility::SaveDataAndTextureToLocal(id + ".jpg", *picture, "Pieces_12_C", false, false);
    auto* game = Build(LevelBuilder::CreateCustomPuzzle(Difficulty::Normal, false, false, id + ".jpg"));
    ASSERT_TRUE(game);
    const std::string played = engine::JsonWrite(game->ConvertToPieceDataList()).dump();
    LevelBuilder::Terminate(game);
    EXPECT_EQ(shuffleOf("Pieces_12_C", seed), played);
}

}  // namespace
