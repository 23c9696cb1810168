// The custom puzzle level dialog: the choices by piece count, the tabs' first choice of their
// difficulty, the reward of the chosen difficulty, the remembered pair and the hidden switches.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/custom_puzzle/CustomPuzzleDialogBuilder.h"
#include "game/custom_puzzle/UICustomPuzzleLevelDialog.h"
#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/play/level/PiecePattern.h"
#include "game/shell/controls/UIMyToggle.h"
#include "tests/support/game/PlayTestSupport.h"

namespace {

using Game::Difficulty;
using Game::PieceShapeType;
using Game::UICustomPuzzleLevelDialog;

class CustomPuzzleLevelDialogTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        _dialog = Game::CustomPuzzleDialogBuilder::CreateLevelDialog(canvas->GetTransform());
    }
    Game::SaveData::CustomPuzzlePlayerData& Record() {
        return Game::SaveData::CustomPuzzleDataSaver::Instance().Data();
    }
    UICustomPuzzleLevelDialog* _dialog = nullptr;
};

TEST_F(CustomPuzzleLevelDialogTest, TabsChoicesAndRewards) {
    _dialog->Show();
    _frames.Step(2);
    ASSERT_TRUE(_dialog->IsShow());
    // The saved pair (Circle, 12 by default) is chosen: Normal, 30 gems.
    EXPECT_EQ(_dialog->SelectedPieceShapeType(), PieceShapeType::Circle);
    EXPECT_EQ(_dialog->SelectedPieceCount(), 12);
    EXPECT_EQ(_dialog->SelectedDifficulty(), Difficulty::Normal);
    EXPECT_EQ(_dialog->RewardText(), "30");

    // The Hard tab goes to the Hard choice with the fewest pieces.
    _dialog->OnTapDifficultyTab(Difficulty::Hard);
    EXPECT_EQ(_dialog->SelectedDifficulty(), Difficulty::Hard);
    EXPECT_EQ(_dialog->RewardText(), "40");
    const int hardCount = _dialog->SelectedPieceCount();
    for (const auto& row : Game::PiecePattern::GetPieceShapeInfoListAllDifficulty())
        if (row.Difficulty == Difficulty::Hard) {
            EXPECT_GE(row.Count, hardCount);
        }

    // A 38-piece choice is Expert, 50 gems; it is remembered for the next show.
    _dialog->OnTappedShapeToggle(PieceShapeType::Hexagon, 38);
    EXPECT_EQ(_dialog->SelectedDifficulty(), Difficulty::Expert);
    EXPECT_EQ(_dialog->RewardText(), "50");
    EXPECT_EQ(Record().SelectedPieceShapeTypeInDialog, PieceShapeType::Hexagon);
    EXPECT_EQ(Record().SelectedPieceCountInDialog, 38);

    // A switch tap is kept, but a new show starts with both switches off and hidden.
    _dialog->OnTappedRotationToggle(true);
    EXPECT_TRUE(_dialog->IsRotationMode());
    _dialog->OnPlayButton();
    EXPECT_EQ(_dialog->Result(), UICustomPuzzleLevelDialog::ResultType::Play);
    EXPECT_EQ(_dialog->SelectedDifficulty(), Difficulty::Expert);
    _frames.Step(10);
    _dialog->Show();
    EXPECT_EQ(_dialog->Result(), UICustomPuzzleLevelDialog::ResultType::None);
    EXPECT_EQ(_dialog->SelectedPieceShapeType(), PieceShapeType::Hexagon);
    EXPECT_EQ(_dialog->SelectedPieceCount(), 38);
    EXPECT_FALSE(_dialog->IsRotationMode());
    EXPECT_FALSE(_dialog->IsGrayScaleMode());
}

}  // namespace
