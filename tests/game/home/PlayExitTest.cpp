// The game scene with its real play controller: how the player gets out of a puzzle. The in-play
// quit asks in its own words and leads to the puzzle's level list; the network error offers a
// retry and a way home, and home is the top page.
#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/play/GameController.h"
#include "game/services/hub/RemoteSettings.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/dialogs/UINetworkError.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/home/UITop.h"
#include "game/shell/levels/UILevelList.h"
#include "tests/game/home/HomeFixture.h"

using namespace Game;
using S = HomeController::State;
using P = GameController::State;

namespace {

class PlayExitTest : public hometest::HomeTest {
protected:
    // The scene as the game builds it, play controller and all.
    void LoadRealGameScene() {
        GameScenes::Register();
        engine::SceneManager::LoadScene(GameScenes::GameSceneName);
        _home = engine::FindFirstObjectByType<HomeController>();
        _play = engine::FindFirstObjectByType<GameController>();
        ASSERT_NE(_home, nullptr);
        ASSERT_NE(_play, nullptr);
        _frames.Step(2);
    }
    // Frames with a little real time between them, for the picture loads off the main thread.
    bool StepUntilReal(const std::function<bool()>& done) { return _frames.StepUntilReal(done) >= 0; }
    // The labels of a screen, read by their words so the layout may change around them.
    static std::vector<std::string> Texts(engine::Component* screen) {
        std::vector<std::string> texts;
        for (auto* label : screen->GetGameObject()->GetComponentsInChildren<engine::Text>())
            if (!label->GetText().empty()) texts.push_back(label->GetText());
        return texts;
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The shown button of `screen` whose label reads `caption`.
    static UIMyButton* ButtonReading(engine::Component* screen, const std::string& caption) {
        for (auto* button : screen->GetGameObject()->GetComponentsInChildren<UIMyButton>())
            for (auto* label : button->GetGameObject()->GetComponentsInChildren<engine::Text>())
                if (label->GetText() == caption) return button;
        return nullptr;
    }

    GameController* _play = nullptr;
};

TEST_F(PlayExitTest, TheInPlayQuitAsksToLeaveThePuzzleNotTheGameAndLeadsToItsLevelList) {
    Player().Level = 1;
    LoadRealGameScene();
    ASSERT_TRUE(StepUntilReal([&] { return _play->CurrentState() == P::InGame; }));
    _input->KeyPress(engine::KeyCode::Escape);
    auto* message = UIMessageDialog::Instance();
    ASSERT_TRUE(StepUntilReal([&] { return message->IsShow(); }));
    _frames.Step(10);
    auto& text = LocalizationManager::Instance();
    const auto shown = Texts(message);
    EXPECT_TRUE(Has(shown, text.Get("EXIT_PUZZLE_MESSAGE")));
    EXPECT_TRUE(Has(shown, "Leave puzzle"));
    EXPECT_FALSE(Has(shown, text.Get("COMMON_QUIT_MESSAGE"))) << "the top page's words for closing the game";

    // The back key closes the question and play goes on: the press the dialog took does not ask
    // again. A later press asks again.
    _input->KeyPress(engine::KeyCode::Escape);
    _frames.Step(10);
    EXPECT_FALSE(message->IsShow());
    EXPECT_EQ(_play->CurrentState(), P::InGame);
    _input->KeyPress(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntilReal([&] { return message->IsShow(); }));
    _frames.Step(10);

    TapOn(ButtonReading(message, "Leave"));
    ASSERT_TRUE(StepUntilReal([&] { return State() == S::LevelList; }));
    EXPECT_TRUE(UILevelList::Instance()->IsShow());
}

TEST_F(PlayExitTest, TheNetworkErrorRetriesFromItsButtonAndHomeLeadsToTheTopPage) {
    // The offline group's gate stops the load before any picture is asked for.
    RemoteSettings::SetRemoteValue(RemoteConfigKey::abkey, "offline5");
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Player().Level = 6;
    ClearLevels(1, 5, Difficulty::Normal);
    LoadRealGameScene();
    ASSERT_TRUE(StepUntilReal([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    _home->ChangeStateToPlayingGame(LevelInfo::LevelMode(6, Difficulty::Normal, false, false, std::nullopt));

    auto* error = UINetworkError::Instance();
    ASSERT_TRUE(StepUntilReal([&] { return error->IsShow(); }));
    _frames.Step(10);
    auto* retry = ButtonReading(error, "Retry");
    auto* home = ButtonReading(error, "Home");
    ASSERT_NE(retry, nullptr);
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(retry->GetGameObject()->ActiveInHierarchy() && home->GetGameObject()->ActiveInHierarchy());

    // Retry loads the same puzzle again; still offline, the error comes back.
    TapOn(retry);
    EXPECT_FALSE(error->IsShow());
    ASSERT_TRUE(StepUntilReal([&] { return error->IsShow(); }));
    EXPECT_EQ(State(), S::PlayingGame);
    _frames.Step(10);

    TapOn(home);
    ASSERT_TRUE(StepUntilReal([&] { return State() != S::PlayingGame; }));
    EXPECT_EQ(State(), S::Top) << "not the level list";
    ASSERT_TRUE(StepUntilReal([&] { return UITop::Instance()->IsShow() && UITopFooter::Instance()->IsShow(); }));
    EXPECT_FALSE(_play->IsPlaying());
}

}  // namespace
