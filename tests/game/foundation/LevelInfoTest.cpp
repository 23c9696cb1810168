/*
 * Checks the LevelInfo factories through their getters. Each mode's factory fixes the game mode
 * and takes just the values that mode needs; the rest keep defaults. Unused keys hold real
 * members, so GameMode has to be read before a key means anything. The BoardData factory differs:
 * it takes mode, keys, flags and names from a saved record.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/foundation/levels/LevelInfo.h"
#include "game/foundation/save_data/BoardData.h"

using namespace Game;
using namespace Game::SaveData;

TEST(LevelInfo, FactoriesSetTheirFieldsAndLeaveTheRestAtZero) {
    // Just the level is passed, so Normal, the two false flags and the empty names are the
    // defaults.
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

    // No level is passed: the factory itself gives 1. The photo becomes the texture file name and
    // the template name stays empty, as the two are separate optionals.
    auto custom = LevelInfo::CustomPuzzle(Difficulty::Hard, false, true, "photo.jpg");
    EXPECT_EQ(custom->GameMode(), GameMode::CustomPuzzle);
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
    // A level without a template is valid: nullopt reads back as no name.
    EXPECT_FALSE(LevelInfo::LevelMode(12, Difficulty::Expert, true, true, std::nullopt)->CustomBoardTemplateName());

    auto anniversary = LevelInfo::AnniversaryLimitedMode(-3);  // stored unchecked
    EXPECT_EQ(anniversary->GameMode(), GameMode::AnniversaryLimited);
    EXPECT_EQ(anniversary->Level(), -3);

    // Reference identity only.
    EXPECT_NE(LevelInfo::DailyChallengeMode(5), LevelInfo::DailyChallengeMode(5));
}

TEST(LevelInfo, FromBoardCopiesThePuzzleNotTheProgress) {
    // Expert, Dogs, NewYear and the true flags differ from the defaults seen above, so a field
    // left uncopied would show.
    BoardData record;
    record.GameMode = GameMode::CustomPuzzle;
    record.Level = 1;
    record.Difficulty = Difficulty::Expert;
    record.PuzzlePackKey = PuzzlePackKey::Dogs;
    record.EventKey = EventKey::NewYear;
    record.IsRotateMode = true;
    record.IsGrayscaleMode = true;
    // Both names are set together, which the CustomPuzzle factory does not do; the copy takes them
    // as they stand and does not judge whether they fit the mode.
    record.CustomBoardTemplateName = "Pieces_24_C";
    record.CustomBoardTextureFileName = "abc.jpg";
    record.Moves = 12;
    auto info = LevelInfo::BoardData(record);
    EXPECT_EQ(info->GameMode(), GameMode::CustomPuzzle);
    EXPECT_EQ(info->Difficulty(), Difficulty::Expert);
    EXPECT_EQ(info->PuzzlePackKey(), PuzzlePackKey::Dogs);
    EXPECT_EQ(info->EventKey(), EventKey::NewYear);
    EXPECT_TRUE(info->IsRotationMode());
    EXPECT_TRUE(info->IsGrayscaleMode());
    EXPECT_EQ(info->CustomBoardTemplateName(), "Pieces_24_C");
    EXPECT_EQ(info->CustomBoardTextureFileName(), "abc.jpg");
}
