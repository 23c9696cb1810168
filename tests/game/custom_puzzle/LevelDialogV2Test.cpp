/*
 * Drives the level dialog through one long scenario and checks how its shape list, difficulty tabs
 * and switches affect each other. The steps build on one another: the tab, rotation and grey-scale
 * choices made in the first show are expected again in the second. Settle runs after each change
 * of selection, before the selection is read back.
 */
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "game/custom_puzzle/level_dialog/LevelDialogV2Builder.h"
#include "game/play/level/BoardTemplateDefinition.h"
#include "game/play/level/LevelBuilder.h"
#include "tests/support/game/ScreenFixture.h"

namespace {

using namespace Game;

class LevelDialogV2Test : public screentest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The level lists and board templates, wherever the test runs from.
        engine::Application::SetContentPath(PUZZLE_CONTENT_DIR);
    }
    // By default 20 frames of 0.05 each, one second of game time.
    void Settle(int frames = 20) { _frames.Step(frames, 0.05); }
};

TEST_F(LevelDialogV2Test, OffersTheLevelsShapesByCountAndFollowsTheChosenShape) {
    auto* dialog = LevelDialogV2Builder::Create(Root());
    dialog->Show(1);
    Settle();
    auto items = dialog->Choice().Items();
    // This stops the test on a wrong count, since items[0] is read next.
    ASSERT_EQ(items.size(), 15u);
    EXPECT_EQ(items[0]->ShapeType(), PieceShapeType::Square);
    EXPECT_EQ(items[0]->PieceCount(), 4);
    // The kept difficulty is Normal: its recommended item is chosen, its tab on.
    auto* chosen = dialog->Choice().NearestItem();
    EXPECT_TRUE(chosen->IsRecommended());
    EXPECT_EQ(dialog->SelectedDifficulty(), Difficulty::Normal);
    // Shape and count are turned back into a template name and compared with the level's own
    // recommendation, so the check holds if the level data changes.
    EXPECT_EQ(
        BoardTemplateDefinition::GetBoardTemplateName(dialog->SelectedPieceShapeType(), dialog->SelectedPieceCount()),
        LevelBuilder::GetRecommendedBoardTemplateName(1, Difficulty::Normal));

    dialog->OnTapDifficultyTab(Difficulty::Expert);
    Settle();
    EXPECT_EQ(dialog->SelectedDifficulty(), Difficulty::Expert);
    EXPECT_EQ(
        BoardTemplateDefinition::GetBoardTemplateName(dialog->SelectedPieceShapeType(), dialog->SelectedPieceCount()),
        LevelBuilder::GetRecommendedBoardTemplateName(1, Difficulty::Expert));

    dialog->OnTappedRotationToggle(true);
    dialog->OnTappedGrayScaleToggle(true);
    dialog->OnPlayButton();
    EXPECT_EQ(dialog->Result(), UILevelDialogV2::ResultType::Play);
    EXPECT_FALSE(dialog->IsShow());

    // Later levels offer all 21; the choice stays from the last show.
    const Difficulty kept = dialog->SelectedDifficulty();
    // Showing again clears the last result to None but keeps difficulty, rotation and grey scale.
    dialog->Show(20);
    Settle();
    EXPECT_EQ(dialog->Choice().Items().size(), 21u);
    EXPECT_EQ(dialog->SelectedDifficulty(), kept);
    EXPECT_TRUE(dialog->IsGrayScaleMode());
    EXPECT_EQ(dialog->Result(), UILevelDialogV2::ResultType::None);
    EXPECT_TRUE(dialog->IsRotationMode());

    // Shapes that cannot turn hide the rotation switch and turn rotation off.
    dialog->OnTappedShapeToggle(PieceShapeType::Circle, 12);
    Settle();
    EXPECT_EQ(dialog->SelectedPieceShapeType(), PieceShapeType::Circle);
    // The difficulty follows the chosen item: it was Expert until the 12-piece circle was picked.
    // Rotation was still on just before, so the shape change alone turned it off.
    EXPECT_EQ(dialog->SelectedDifficulty(), Difficulty::Normal);
    EXPECT_FALSE(dialog->IsRotationMode());
}

}  // namespace
