// The skin screen over a puzzle, in the game scene with its real play controller: the in-play
// Skin button opens it with its close button, and the frame chosen there is on the board after.
#include <chrono>
#include <thread>

#include "engine/core/UniformRandom.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/features/skin/UISkin.h"
#include "game/features/skin/UISkinContent.h"
#include "game/features/skin/UISkinPage.h"
#include "game/play/GameController.h"
#include "game/play/presentation/SkinFrame.h"
#include "game/play/presentation/SkinFrameController.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/headers/UIHeader.h"
#include "game/shell/headers/UITopHeaderV2.h"
#include "tests/game/home/HomeFixture.h"

namespace {

using namespace Game;
using P = GameController::State;

class SkinInPlayTest : public hometest::HomeTest {
protected:
    // Boards and frames come from pictures decoded on the worker: bounded by wall time.
    bool StepUntilReal(const std::function<bool()>& done) { return _frames.StepUntilReal(done) >= 0; }
    static UIMyButton* ButtonNamed(const std::string& name) {
        for (auto* button : engine::FindObjectsByType<UIMyButton>(true))
            if (button->GetGameObject()->Name() == name && button->GetGameObject()->ActiveInHierarchy()) return button;
        return nullptr;
    }
};

TEST_F(SkinInPlayTest, TheInPlaySkinButtonOpensTheScreenAndTheChosenFrameIsOnTheBoardAfter) {
    Player().Level = 3;
    Player().GemNum = 300;
    ClearLevels(1, 2, Difficulty::Normal);
    SaveData::PlayerDataSaver::Instance().Save();
    GameScenes::Register();
    engine::SceneManager::LoadScene(GameScenes::GameSceneName);
    auto* play = engine::FindFirstObjectByType<GameController>();
    auto* home = engine::FindFirstObjectByType<HomeController>();
    ASSERT_TRUE(play && home);
    ASSERT_TRUE(StepUntilReal([&] { return home->CurrentState() == HomeController::State::Top; }));
    home->ChangeStateToPlayingGame(LevelInfo::LevelMode(3, Difficulty::Normal, false, false, std::nullopt));
    ASSERT_TRUE(StepUntilReal([&] { return play->CurrentState() == P::InGame; }));
    _frames.Step(20);
    TapOn(ButtonNamed("Skin"));
    ASSERT_TRUE(StepUntil([&] { return play->CurrentState() == P::Skin; }, 20));
    auto* skin = UISkin::Instance();
    ASSERT_TRUE(skin->IsShow());
    // Chooses an owned frame, then closes with the header's close button.
    auto* page = skin->Page(0);
    auto* owned = page->ContentOf(SkinKey::Frame09);
    page->Scroll()->SetVerticalNormalizedPosition(page->CenteringPositionOf(owned));
    _frames.Step(1);
    TapOn(owned);
    ASSERT_EQ(Player().SkinData.GetSelectedFrame(), SkinKey::Frame09);
    // As a random unlock would, the screen leaves fewer gems than the in-play header showed.
    Player().GemNum = 123;
    UIMyButton* close = nullptr;
    for (auto* button : UITopHeaderV2::Instance()->GetGameObject()->GetComponentsInChildren<UIMyButton>())
        if (button->GetGameObject()->Name() == "CloseButton") close = button;
    ASSERT_TRUE(close && close->GetGameObject()->ActiveInHierarchy());
    TapOn(close);
    EXPECT_FALSE(skin->IsShow());
    EXPECT_FALSE(UITopHeaderV2::Instance()->IsVisible());
    ASSERT_TRUE(StepUntilReal([&] { return play->CurrentState() == P::InGame; }));
    auto* frames = engine::FindFirstObjectByType<SkinFrameController>();
    ASSERT_TRUE(StepUntilReal([&] { return frames->CurrentFrame() && !frames->IsCreatingFrame(); }));
    EXPECT_EQ(frames->CurrentFrame()->GetSkinKey(), SkinKey::Frame09);
    bool headerShowsGems = false;
    for (auto* text :
         engine::FindFirstObjectByType<UIHeader>()->GetGameObject()->GetComponentsInChildren<engine::Text>())
        headerShowsGems = headerShowsGems || text->GetText() == "123";
    EXPECT_TRUE(headerShowsGems) << "the in-play header shows the gems the skin screen left";
}

}  // namespace
