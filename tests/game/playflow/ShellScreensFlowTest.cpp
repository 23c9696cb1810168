/*
 * Plays one puzzle to its end through the shell's singleton screens: a hint taken from the header,
 * the exit question raised by the back key, then a solve that brings up the result. Each step
 * pumps frames with StepUntil until the controller's state or a dialog's visibility changes, and
 * the play task is awaited last, after the result screen is hidden.
 */
#include "tests/game/playflow/PlayFlowFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/play/presentation/SkinFrameController.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/ShellPlayScreenPort.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/dialogs/UINetworkError.h"
#include "game/shell/dialogs/UIResult.h"
#include "game/shell/dialogs/UISettingDialogHandler.h"
#include "game/shell/headers/UIHeader.h"
#include "game/shell/headers/UIShortAdLabel.h"

namespace playflowtest {
namespace {

using Game::Difficulty;
using Game::LevelInfo;
using State = Game::GameController::State;

// The controller on its default screens: the shell's own, built as the game scene builds them.
class ShellScreensFlowTest : public PlayFlowTest {
protected:
    void SetUp() override {
        PlayFlowTest::SetUp();
        UseShellScreens(false);
    }
};

TEST_F(ShellScreensFlowTest, HeaderButtonsReachTheControllerAndTheResultScreenEndsThePuzzle) {
    auto task = Play(LevelInfo::LevelMode(2, Difficulty::Normal, false, false, std::nullopt));
    ASSERT_EQ(State(), State::InGame);
    // Read before the click, so the check below holds for whatever number of hints the fixture
    // grants.
    int hints = Player().HintNum;
    Game::UIHeader::Instance()->OnHintCLick();
    ASSERT_TRUE(StepUntil([&] { return State() == State::Hint; }));
    // The state alone is not enough here: the next step also needs a board that takes input again.
    ASSERT_TRUE(StepUntil([&] { return State() == State::InGame && Board()->OperationEnabled(); }));
    EXPECT_EQ(Player().HintNum, hints - 1);

    // The back key asks through the shell's message dialog; closing it plays on.
    _input->KeyPress(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntil([&] { return Game::UIMessageDialog::Instance()->IsShow(); }));
    // Its close button: the close callback, then the dialog goes.
    Game::UIMessageDialog::Instance()->Close();
    Game::UIMessageDialog::Instance()->Hide();
    ASSERT_TRUE(StepUntil([&] { return State() == State::InGame && Board()->OperationEnabled(); }));

    SolveByDragging();
    ASSERT_TRUE(StepUntil([&] { return Game::UIResult::Instance()->IsShow(); }));
    _frames.Step(5);
    EXPECT_EQ(State(), State::Result);
    Game::UIResult::Instance()->Hide();
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.GetResult()->Level(), 2);
    // The streamed message is evaluated only when the check fails, so front() is not reached while
    // _unobserved is empty.
    EXPECT_TRUE(_unobserved.empty()) << UnobservedMessages().front();
}

}  // namespace
}  // namespace playflowtest
