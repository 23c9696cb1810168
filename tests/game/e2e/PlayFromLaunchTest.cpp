// The real game from launch: the start scene brings the services up on their local stand-ins,
// a new player lands in level 1, solves it with drags, taps Next on the result, comes back to the
// top page with the first cell revealed, follows the pointer to Play level 2, and after it opens
// the level list. Each stage is drawn off screen
// to a PNG in the build's data folder, for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/GameController.h"
#include "game/play/board/Board.h"
#include "game/play/board/Piece.h"
#include "game/play/presentation/CameraController.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/dialogs/UIResult.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/home/UIHomePuzzle.h"
#include "game/shell/home/UIHomePuzzleContent.h"
#include "game/shell/home/UITop.h"
#include "game/shell/levels/UILevelGroupList.h"
#include "game/shell/levels/UILevelList.h"
#include "tests/support/game/LaunchFixture.h"
#include "tests/support/game/PlayerMoves.h"

using namespace Game;

namespace {

class PlayFromLaunchTest : public e2etest::LaunchTest {
protected:
    PlayFromLaunchTest() : LaunchTest("first-levels", "e2e_") {}

    static UIMyButton* ButtonUnder(const std::string& parent, const std::string& name) {
        for (auto* button : engine::FindObjectsByType<UIMyButton>()) {
            auto* object = button->GetGameObject();
            auto* up = object->GetTransform()->Parent();
            if (object->Name() == name && up && up->GetGameObject()->Name() == parent) return button;
        }
        return nullptr;
    }
    static UIMyButton* ActiveButton(const std::string& name) {
        for (auto* button : engine::FindObjectsByType<UIMyButton>())
            if (button->GetGameObject()->Name() == name) return button;
        return nullptr;
    }
    static engine::Vector2 ScreenOf(Piece* piece) { return e2etest::ScreenOf(piece); }
    void Drag(engine::Vector2 from, engine::Vector2 to) { e2etest::Drag(_frames, *_input, from, to); }
    // The player's drags: each unmatched piece onto whatever lies in its home slot.
    void Solve(GameController* play) { ASSERT_TRUE(e2etest::Solve(_frames, *_input, play)); }
};

}  // namespace

TEST_F(PlayFromLaunchTest, ANewPlayerPlaysTheFirstLevelsFromLaunchThroughTheTopPageToTheLevelList) {
    GameScenes::Register();
    engine::SceneManager::LoadScene(GameScenes::StartSceneName);
    _frames.Step(3);
    Screenshot("start");

    GameController* play = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        play = engine::FindFirstObjectByType<GameController>();
        return play && play->CurrentState() == GameController::State::InGame;
    })) << "start-up did not reach level 1";
    auto* home = engine::FindFirstObjectByType<HomeController>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->CurrentState(), HomeController::State::PlayingGame);
    EXPECT_EQ(play->PlayingLevelInfo()->Level(), 1);
    _frames.Step(30);  // the pieces' appear animation
    Screenshot("level1");

    Solve(play);
    ASSERT_TRUE(StepUntil([&] { return UIResult::Instance() && UIResult::Instance()->IsShow(); }));
    _frames.Step(20);
    Screenshot("result");
    TapOn(ActiveButton("Next"));

    ASSERT_TRUE(StepUntil([&] { return home->CurrentState() == HomeController::State::Top; }));
    EXPECT_EQ(SaveData::PlayerDataSaver::Instance().Data().Level, 2);
    ASSERT_TRUE(StepUntil([&] { return UITopFooter::Instance()->IsTouchEnable(); }));
    auto* card = UITop::Instance()->SelectedHomePuzzle();
    EXPECT_FALSE(card->Cells()[0].Get()->IsPanelShown()) << "level 1's piece of the picture is revealed";
    EXPECT_EQ(card->PlayButtonText(), "Level 2");
    EXPECT_TRUE(card->HasPicture());
    // Level 2 points at Play; the tap goes through the hole in the darkening.
    _frames.Step(30);
    Screenshot("top");
    TapOn(card->PlayButton());
    ASSERT_TRUE(StepUntil([&] { return play->CurrentState() == GameController::State::InGame; }));
    EXPECT_EQ(play->PlayingLevelInfo()->Level(), 2);
    _frames.Step(30);
    Solve(play);
    ASSERT_TRUE(StepUntil([&] { return UIResult::Instance()->IsShow(); }));
    _frames.Step(20);
    TapOn(ActiveButton("Next"));
    ASSERT_TRUE(StepUntil([&] {
        return home->CurrentState() == HomeController::State::Top && UITopFooter::Instance()->IsTouchEnable();
    }));
    EXPECT_EQ(SaveData::PlayerDataSaver::Instance().Data().Level, 3);

    TapOn(ButtonUnder("TopPage", "LevelListButton"));
    ASSERT_EQ(home->CurrentState(), HomeController::State::LevelGroupList);
    Screenshot("level_groups");
    TapOn(UILevelGroupList::Instance()->CellButton(1));
    ASSERT_EQ(home->CurrentState(), HomeController::State::LevelList);
    EXPECT_TRUE(UILevelList::Instance()->IsCellOpen(3));
    EXPECT_FALSE(UILevelList::Instance()->IsCellOpen(4));
    Screenshot("level_list");
}
