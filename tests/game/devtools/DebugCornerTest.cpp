// The developer options' corner tab over the real game from launch: on every home page, in play
// and over a dialog, it covers no control a player taps, and a tap on it opens the options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/devtools/debug_options/DebugOptions.h"
#include "game/devtools/debug_options/UIDebugOptionsPanel.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/GameController.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/home/UIHomePuzzle.h"
#include "game/shell/home/UITop.h"
#include "game/shell/levels/UILevelGroupList.h"
#include "tests/support/game/LaunchFixture.h"

using namespace Game;
using Game::DevTools::UIDebugOptionsPanel;
using S = HomeController::State;

namespace {

class DebugCornerTest : public e2etest::LaunchTest {
protected:
    DebugCornerTest() : LaunchTest("debugcorner", "devtools_corner_") {}
    void SetUp() override {
        LaunchTest::SetUp();
        DevTools::DebugOptions::OnStartup();
    }
    void TearDown() override {
        DevTools::DebugOptions::Shutdown();
        LaunchTest::TearDown();
    }

    // A tab of the tab bar.
    static engine::Component* Tab(const std::string& name) {
        for (auto* toggle : engine::FindObjectsByType<UIMyToggle>())
            if (toggle->GetGameObject()->Name() == name) return toggle;
        return nullptr;
    }
    static engine::Component* Button(const std::string& name) {
        for (auto* button : engine::FindObjectsByType<UIMyButton>())
            if (button->GetGameObject()->Name() == name) return button;
        return nullptr;
    }
    static engine::Rect WorldRectOf(const engine::Component* c) {
        return static_cast<const engine::RectTransform*>(c->GetTransform())->WorldRect();
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.XMin() < b.XMax() && b.XMin() < a.XMax() && a.YMin() < b.YMax() && b.YMin() < a.YMax();
    }
    // The names of the game's controls that take taps now and lie under the corner tab. A control
    // over the whole screen (a dialog's shade that closes it) is under everything and left out.
    std::vector<std::string> ControlsUnderTheCorner() const {
        std::vector<std::string> under;
        const engine::Rect corner = WorldRectOf(_panel->_corner.Get());
        const engine::Rect screen(0, 0, static_cast<float>(engine::Screen::Width()),
                                  static_cast<float>(engine::Screen::Height()));
        for (auto* control : engine::FindObjectsByType<engine::Selectable>()) {
            if (!control->IsInteractable() || control->GetTransform()->Root() == _panel->GetTransform()) continue;
            const engine::Rect area = WorldRectOf(control);
            const bool wholeScreen = area.XMin() <= screen.XMin() && area.XMax() >= screen.XMax() &&
                                     area.YMin() <= screen.YMin() && area.YMax() >= screen.YMax();
            if (!wholeScreen && Overlap(area, corner)) under.push_back(control->GetGameObject()->Name());
        }
        return under;
    }

    UIDebugOptionsPanel* _panel = nullptr;
};

}  // namespace

TEST_F(DebugCornerTest, TheCornerTabCoversNoControlOnAnyPageAndATapOnItOpensTheOptions) {
    // A player past level 15, so every tab is open.
    auto& levels = SaveData::LevelDataSaver::Instance();
    for (int level = 1; level <= 15; ++level) levels.Data().SetCompleted(level, Difficulty::Normal);
    levels.Save();
    SaveData::PlayerDataSaver::Instance().Data().Level = 16;
    SaveData::PlayerDataSaver::Instance().Save();
    _panel = UIDebugOptionsPanel::Create();
    GameScenes::Register();
    engine::SceneManager::LoadScene(GameScenes::StartSceneName);
    HomeController* home = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        home = engine::FindFirstObjectByType<HomeController>();
        return home && home->CurrentState() == S::Top && UITopFooter::Instance()->IsTouchEnable();
    }));
    // The tab bar shows on the tab pages only.
    auto settle = [&](S state) {
        const bool tabPage = state != S::LevelGroupList && state != S::LevelList;
        ASSERT_TRUE(StepUntil(
            [&] { return home->CurrentState() == state && (!tabPage || UITopFooter::Instance()->IsTouchEnable()); }));
        _frames.Step(30);
    };
    auto expectClear = [&](const std::string& where) {
        EXPECT_EQ(ControlsUnderTheCorner(), std::vector<std::string>{}) << where;
    };
    settle(S::Top);
    expectClear("top page");
    for (auto [tab, state] : {std::pair{"Daily", S::DailyChallenge}, std::pair{"Puzzles", S::MyPuzzle},
                              std::pair{"Skin", S::Skin}, std::pair{"Top", S::Top}}) {
        TapOn(Tab(tab));
        settle(state);
        expectClear(tab);
    }
    TapOn(Button("LevelListButton"));
    settle(S::LevelGroupList);
    expectClear("level groups");
    TapOn(UILevelGroupList::Instance()->CellButton(1));
    settle(S::LevelList);
    expectClear("level list");

    // Back to the top page with the back key, then in play, and over the leave question.
    _input->KeyPress(engine::KeyCode::Escape);
    settle(S::LevelGroupList);
    _input->KeyPress(engine::KeyCode::Escape);
    settle(S::Top);
    auto* play = engine::FindFirstObjectByType<GameController>();
    TapOn(UITop::Instance()->SelectedHomePuzzle()->PlayButton());
    ASSERT_TRUE(StepUntil([&] { return play->CurrentState() == GameController::State::InGame; }));
    _frames.Step(30);
    expectClear("in play");
    _input->KeyPress(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntil([&] { return UIMessageDialog::Instance()->IsShow(); }));
    _frames.Step(20);
    expectClear("leave question");

    // The tab's part on the screen takes the tap.
    const engine::Rect corner = WorldRectOf(_panel->_corner.Get());
    _input->Tap({(corner.XMin() + engine::Screen::Width()) / 2, corner.Center().y});
    _frames.Step(3);
    EXPECT_TRUE(_panel->IsOpen());
}
