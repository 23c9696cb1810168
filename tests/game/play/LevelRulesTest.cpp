/*
 * Checks the fixed rules a level is built from: the LevelInfo factories, the piece lists for each
 * level band and difficulty, the board template names and the remote settings. The piece lists tie
 * these together, because each of their shape and count pairs must lead to a template name and
 * back again. Tests that read the log or change remote settings run on the engine fixture, while
 * the pure table lookups are plain tests. Remote values are shared static state, so the steps in
 * that test depend on their order.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"
#include "game/play/level/BoardTemplateDefinition.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/play/level/PiecePattern.h"
#include "game/services/hub/RemoteSettings.h"
#include "tests/support/EngineFixture.h"

using namespace Game;

namespace {

class LevelRulesTest : public enginetest::EngineTest {};

// Reduces rows to shape and count in list order, so the expected lists can be written short; the
// Difficulty of a row is dropped and has to be checked separately.
std::vector<std::pair<PieceShapeType, int>> Pairs(const std::vector<PieceShapeInfo>& rows) {
    std::vector<std::pair<PieceShapeType, int>> pairs;
    for (const auto& row : rows) pairs.emplace_back(row.ShapeType, row.Count);
    return pairs;
}

}  // namespace

// Goes through the factories one by one, checking both what each was given and what it fills in
// for itself, since a LevelInfo carries the fields of every mode.
TEST(LevelInfo, FactoriesSetTheirFieldsAndLeaveTheRestAtZero) {
    auto daily = LevelInfo::DailyChallengeMode(5);
    EXPECT_EQ(daily->GameMode(), GameMode::DailyChallenge);
    EXPECT_EQ(daily->Level(), 5);
    EXPECT_EQ(daily->Difficulty(), Difficulty::Normal);
    EXPECT_FALSE(daily->IsRotationMode());
    EXPECT_FALSE(daily->IsGrayscaleMode());
    // Unused keys are the first catalogue member, not None.
    EXPECT_EQ(daily->PuzzlePackKey(), PuzzlePackKey::BabyAnimals);
    EXPECT_EQ(daily->EventKey(), EventKey::TropicalParadise);
    EXPECT_FALSE(daily->CustomBoardTemplateName());
    EXPECT_FALSE(daily->CustomBoardTextureFileName());

    // The two flags are neighbouring bools with grayscale before rotation, so swapped arguments
    // would still compile; passing different values shows which is which.
    auto custom = LevelInfo::CustomPuzzle(Difficulty::Hard, false, true, "photo.jpg");
    EXPECT_EQ(custom->GameMode(), GameMode::CustomPuzzle);
    // This factory takes no level and fills in 1, not 0.
    EXPECT_EQ(custom->Level(), 1);
    EXPECT_EQ(custom->Difficulty(), Difficulty::Hard);
    EXPECT_TRUE(custom->IsRotationMode());
    EXPECT_EQ(custom->CustomBoardTextureFileName(), "photo.jpg");
    EXPECT_FALSE(custom->CustomBoardTemplateName());

    auto event = LevelInfo::Event(7, Difficulty::Expert, EventKey::Halloween);
    EXPECT_EQ(event->GameMode(), GameMode::Event);
    EXPECT_EQ(event->EventKey(), EventKey::Halloween);
    EXPECT_EQ(event->PuzzlePackKey(), PuzzlePackKey::BabyAnimals);
    EXPECT_FALSE(event->IsRotationMode());
    EXPECT_FALSE(event->IsGrayscaleMode());

    auto pack = LevelInfo::PuzzlePack(3, Difficulty::Hard, PuzzlePackKey::Cats, true, false);
    EXPECT_EQ(pack->GameMode(), GameMode::PuzzlePack);
    EXPECT_EQ(pack->PuzzlePackKey(), PuzzlePackKey::Cats);
    EXPECT_EQ(pack->EventKey(), EventKey::TropicalParadise);
    EXPECT_TRUE(pack->IsGrayscaleMode());

    auto level = LevelInfo::LevelMode(12, Difficulty::Expert, true, true, "Pieces_8_B");
    EXPECT_EQ(level->GameMode(), GameMode::Level);
    EXPECT_EQ(level->CustomBoardTemplateName(), "Pieces_8_B");
    // A template name is optional in level mode: nullopt stays unset and is not replaced by a
    // default name.
    EXPECT_FALSE(LevelInfo::LevelMode(12, Difficulty::Expert, true, true, std::nullopt)->CustomBoardTemplateName());

    auto anniversary = LevelInfo::AnniversaryLimitedMode(-3);  // stored unchecked
    EXPECT_EQ(anniversary->GameMode(), GameMode::AnniversaryLimited);
    EXPECT_EQ(anniversary->Level(), -3);

    // Reference identity only.
    EXPECT_NE(LevelInfo::DailyChallengeMode(5), LevelInfo::DailyChallengeMode(5));
}

// The level picks a list for Normal only; Hard gives the same list even at level 1.
TEST(PiecePattern, ListsPerLevelBandAndDifficulty) {
    using S = PieceShapeType;
    EXPECT_EQ(Pairs(PiecePattern::GetPieceShapeInfoList(1, Difficulty::Normal)),
              (std::vector<std::pair<S, int>>{{S::Square, 4}}));
    // Comparing addresses proves that the shared list itself is returned by reference, which equal
    // contents would not show.
    EXPECT_EQ(&PiecePattern::GetPieceShapeInfoList(15, Difficulty::Normal),
              &PiecePattern::NormalFrom2To15PieceShapeInfoList());
    // The early band ends at 15 inclusive. Level 0 lies below every band and gets the general
    // Normal list, not the one for level 1.
    EXPECT_EQ(&PiecePattern::GetPieceShapeInfoList(16, Difficulty::Normal), &PiecePattern::NormalPieceShapeInfoList());
    EXPECT_EQ(&PiecePattern::GetPieceShapeInfoList(0, Difficulty::Normal), &PiecePattern::NormalPieceShapeInfoList());
    EXPECT_EQ(&PiecePattern::GetPieceShapeInfoList(1, Difficulty::Hard), &PiecePattern::HardPieceShapeInfoList());
    EXPECT_EQ(Pairs(PiecePattern::NormalPieceShapeInfoList()),
              (std::vector<std::pair<S, int>>{{S::Square, 15}, {S::Diamond, 18}, {S::Circle, 12}, {S::Triangle, 18},
                                              {S::Hexagon, 16}, {S::Jigsaw, 12}, {S::Trapezoid, 12}}));
    EXPECT_EQ(Pairs(PiecePattern::ExpertPieceShapeInfoList()),
              (std::vector<std::pair<S, int>>{{S::Square, 40}, {S::Diamond, 39}, {S::Circle, 40}, {S::Triangle, 42},
                                              {S::Hexagon, 38}, {S::Jigsaw, 40}, {S::Trapezoid, 40}}));
    // Pairs drops this field, so it is checked on the rows themselves.
    for (const auto& row : PiecePattern::HardPieceShapeInfoList()) EXPECT_EQ(row.Difficulty, Difficulty::Hard);
    // An unknown difficulty throws and does not fall back to Normal.
    EXPECT_THROW(PiecePattern::GetPieceShapeInfoList(3, static_cast<Difficulty>(3)),
                 engine::ArgumentOutOfRangeException);

    // The Normal list for the level is joined with the Hard and Expert lists: 7 + 7 + 7 = 21 in
    // general, but 1 + 7 + 7 = 15 at level 1, where Normal has a single row.
    EXPECT_EQ(PiecePattern::GetPieceShapeInfoListAllDifficulty().size(), 21u);
    EXPECT_EQ(PiecePattern::GetPieceShapeInfoListAllDifficulty(1).size(), 15u);
    // Normal rows come first, so index 0 at level 2 is a row of the 2 to 15 band.
    EXPECT_EQ(PiecePattern::GetPieceShapeInfoListAllDifficulty(2)[0].Count, 8);
    EXPECT_EQ(PiecePattern::GetPieceShapeInfoListAllDifficulty(40).size(), 21u);
}

// The lookup gets no level, so it can't tell which Normal band a piece came from; shapes that
// occur only in the early levels count as unknown.
TEST_F(LevelRulesTest, DifficultyOfShapeSearchesOnlyTheLaterBands) {
    using S = PieceShapeType;
    struct Case {
        S shape;
        int count;
        bool has;
        Difficulty difficulty;
    };
    // Square 4 is the level 1 piece and still isn't found. A Normal answer is therefore ambiguous
    // on its own: Circle 12 really is Normal, while Hexagon 10 only falls back to it, and HasInfo
    // tells them apart.
    const Case cases[] = {
        {S::Hexagon, 28, true, Difficulty::Hard},   {S::Diamond, 39, true, Difficulty::Expert},
        {S::Circle, 12, true, Difficulty::Normal},  {S::Jigsaw, 12, true, Difficulty::Normal},
        {S::Square, 8, false, Difficulty::Normal},  {S::Square, 4, false, Difficulty::Normal},
        {S::Hexagon, 10, false, Difficulty::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.shape) + " " + std::to_string(c.count));
        // The log gathers lines across cases, so without clearing it an earlier miss would fail
        // the next case.
        _log->Clear();
        EXPECT_EQ(PiecePattern::HasInfo(c.shape, c.count), c.has);
        EXPECT_EQ(PiecePattern::GetDifficulty(c.shape, c.count), c.difficulty);
        // HasInfo and GetDifficulty together must log exactly one error for a miss, and none for a
        // hit.
        if (c.has)
            EXPECT_TRUE(_log->Lines(engine::LogLevel::Error).empty());
        else
            EXPECT_EQ(_log->Lines(engine::LogLevel::Error), std::vector<std::string>{"PieceInfo is not found. type: " +
                                                              engine::EnumName(c.shape) +
                                                              " count: " + std::to_string(c.count)});
    }
}

TEST(BoardTemplateDefinition, NamesBothWaysForEveryShapeChoice) {
    // The number in a template name is not always the piece count: Square with 4 pieces uses
    // Pieces_6_A. Names must come from the table and not be put together from shape and count.
    EXPECT_EQ(BoardTemplateDefinition::GetBoardTemplateName(PieceShapeType::Square, 4), "Pieces_6_A");
    EXPECT_EQ(BoardTemplateDefinition::GetBoardTemplateName(PieceShapeType::Hexagon, 38), "Pieces_38_G");
    EXPECT_EQ(BoardTemplateDefinition::GetBoardTemplateName(PieceShapeType::Trapezoid, 24), "Pieces_24_I");
    EXPECT_EQ(BoardTemplateDefinition::GetShapeAndCount("Pieces_6_A"), std::make_pair(PieceShapeType::Square, 4));
    EXPECT_EQ(BoardTemplateDefinition::GetShapeAndCount("Pieces_12_K"), std::make_pair(PieceShapeType::Jigsaw, 12));
    // An unknown name gives Square with count 0 instead of throwing, so callers have to test the
    // count. The match is case-sensitive.
    EXPECT_EQ(BoardTemplateDefinition::GetShapeAndCount("pieces_12_k"), std::make_pair(PieceShapeType::Square, 0));
    EXPECT_EQ(BoardTemplateDefinition::GetShapeAndCount("Pieces_4_A"), std::make_pair(PieceShapeType::Square, 0));
    // The other direction is strict: a pair without a template throws, even though a name
    // containing 6 exists for Square.
    EXPECT_THROW(BoardTemplateDefinition::GetBoardTemplateName(PieceShapeType::Square, 6), engine::KeyNotFoundException);

    // Every row of every band has a template, and the table holds nothing else.
    std::set<std::pair<PieceShapeType, int>> fromPatterns;
    for (auto* list : {&PiecePattern::TutorialPieceShapeInfoList(), &PiecePattern::NormalFrom2To15PieceShapeInfoList(),
                       &PiecePattern::NormalPieceShapeInfoList(), &PiecePattern::HardPieceShapeInfoList(),
                       &PiecePattern::ExpertPieceShapeInfoList()})
        for (const auto& row : *list) {
            // The set merges pairs that occur in more than one band, so its size counts distinct
            // pairs.
            fromPatterns.emplace(row.ShapeType, row.Count);
            auto name = BoardTemplateDefinition::GetBoardTemplateName(row.ShapeType, row.Count);
            // The way back would fail if two pairs shared one template name.
            EXPECT_EQ(BoardTemplateDefinition::GetShapeAndCount(name), std::make_pair(row.ShapeType, row.Count));
        }
    // Every pattern pair was found above, so equal sizes leave no room for a table row that no
    // pattern uses.
    EXPECT_EQ(fromPatterns.size(), 26u);
    EXPECT_EQ(BoardTemplateDefinition::Rows().size(), 26u);
}

// Walks one setting through default, override and removal, then does the same for the A/B group.
TEST_F(LevelRulesTest, RemoteValuesFallBackToTheCodeDefaults) {
    EXPECT_EQ(RemoteSettings::GetRemoteValueInt(RemoteConfigKey::appear_animation), 1);
    EXPECT_EQ(RemoteSettings::GetRemoteValueInt(RemoteConfigKey::review_lv), 3);
    EXPECT_EQ(RemoteSettings::GetRemoteValue(RemoteConfigKey::abkey), "none");
    EXPECT_FALSE(RemoteSettings::IsAbKey(AbKeys::sltdiff));

    struct Case {
        const char* text;
        int value;
    };
    // Surrounding blanks and a sign are accepted. Text that is not a whole int gives 0, not the
    // default of 1: so do 1.5, abc and 99999999999, which is larger than a 32-bit int can hold.
    for (const Case& c : {Case{"0", 0}, Case{" 12 ", 12}, Case{"-2", -2}, Case{"+7", 7}, Case{"1.5", 0},
                          Case{"abc", 0}, Case{"", 0}, Case{"99999999999", 0}}) {
        RemoteSettings::SetRemoteValue(RemoteConfigKey::appear_animation, c.text);
        EXPECT_EQ(RemoteSettings::GetRemoteValueInt(RemoteConfigKey::appear_animation), c.value) << c.text;
    }
    // nullopt removes the override, so the code default returns; that differs from sending
    // unreadable text, which gives 0.
    RemoteSettings::SetRemoteValue(RemoteConfigKey::appear_animation, std::nullopt);
    EXPECT_EQ(RemoteSettings::GetRemoteValueInt(RemoteConfigKey::appear_animation), 1);

    RemoteSettings::SetRemoteValue(RemoteConfigKey::abkey, "sltdiff");
    EXPECT_TRUE(RemoteSettings::IsAbKey(AbKeys::sltdiff));
    // With several keys one match is enough, wherever it stands in the list.
    EXPECT_TRUE(RemoteSettings::IsAbKey(AbKeys::unlkdiff, AbKeys::sltdiff));
    EXPECT_TRUE(RemoteSettings::IsAbKey(AbKeys::unlkdiff, AbKeys::none, AbKeys::sltdiff));
    EXPECT_FALSE(RemoteSettings::IsAbKey(AbKeys::unlkdiff));
    // The level pattern follows the group: 1 under sltdiff, and 0 below once the group no longer
    // matches.
    EXPECT_EQ(RemoteSettings::GetLevelPattern(), 1);
    RemoteSettings::SetRemoteValue(RemoteConfigKey::abkey, "SLTDIFF");  // exact comparison
    EXPECT_FALSE(RemoteSettings::IsAbKey(AbKeys::sltdiff));
    EXPECT_EQ(RemoteSettings::GetLevelPattern(), 0);

    // An application reload forgets what the service sent.
    engine::Application::RunOnLoadResets();
    EXPECT_EQ(RemoteSettings::GetRemoteValue(RemoteConfigKey::abkey), "none");
}
