#include "tests/game/playflow/PlayFlowFixture.h"

#include "game/foundation/levels/LevelInfo.h"
#include "game/play/presentation/UITutorial.h"

namespace playflowtest {
namespace {

using Game::Difficulty;
using Game::LevelInfo;

// Leaving level 1 before the tutorial is done takes the hand away with the board; the next visit
// starts the lesson where it stood.
TEST_F(PlayFlowTest, LeavingTheFirstLevelMidTutorialHidesTheHand) {
    auto* tutorial = Game::UITutorial::Create();
    auto task = Play(LevelInfo::LevelMode(1, Difficulty::Normal, false, false, std::nullopt));
    ASSERT_TRUE(tutorial->IsShown());
    _screens->Callbacks().OnNetworkErrorHome();  // the header's way home: the exit confirmation
    ASSERT_TRUE(StepUntil([&] { return _screens->MessageShown; }));
    _screens->PressRed();
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    EXPECT_FALSE(tutorial->IsShown());
    EXPECT_FALSE(tutorial->Hand()->IsPlaying());

    auto again = Play(LevelInfo::LevelMode(1, Difficulty::Normal, false, false, std::nullopt));
    EXPECT_TRUE(tutorial->IsShown());
    EXPECT_EQ(_controller->TutorialStep(), 1);
}

}  // namespace
}  // namespace playflowtest
