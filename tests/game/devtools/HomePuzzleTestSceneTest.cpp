/*
 * Loads the home puzzle test scene by its registered name, lets three seconds pass and checks the
 * state it settles in. Objects are reached in two ways: by name through the scene's hierarchy, and
 * through the instances of the top page, footer and background once the scene has run. A log sink
 * added before the load collects errors from the first frame on, and an optional screenshot is
 * taken at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Toggle.h"
#include "game/devtools/capture/HomePuzzleTest.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/home/UIHomePuzzle.h"
#include "game/shell/home/UITop.h"
#include "game/shell/home/UITopBackground.h"
#include "tests/game/devtools/DevtoolsFixture.h"
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderBackend.h"
#endif

namespace {

using Game::DevTools::HomePuzzleTest;

// Inactive objects are searched too, which matters for anything the scene has hidden. The first
// match in root order wins when a name occurs twice, and a name not found gives nullptr, so
// callers assert on the result before using it. The object still belongs to the scene.
engine::GameObject* Named(engine::Scene& scene, const std::string& name) {
    for (auto* root : scene.GetRootGameObjects())
        for (auto* t : root->GetComponentsInChildren<engine::Transform>(true))
            if (t->GetGameObject()->Name() == name) return t->GetGameObject();
    return nullptr;
}

class HomePuzzleTestSceneTest : public devtoolstest::DevtoolsTest {};

// The scene opens by its name with the top page on home puzzle 1, the tab bar on its Top tab and
// the backdrop up, the layout's template gone, and nothing logged as an error.
TEST_F(HomePuzzleTestSceneTest, OpensTheTopPageWithTheTabBarAndBackdrop) {
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
    auto backend = std::make_shared<engine::sdl::SdlRenderBackend>(nullptr);
    engine::Font::SetDefault(backend->TextFont());
    engine::Renderer::SetBackend(backend);
#endif
    auto log = std::make_shared<engine::CaptureLogSink>();
    engine::Log::AddSink(log);
    // Scenes are known by name only after registration, so this comes before the lookup and the
    // load.
    Game::GameScenes::Register();
    ASSERT_TRUE(engine::SceneManager::HasScene(HomePuzzleTest::SceneName));
    auto& scene = engine::SceneManager::LoadScene(HomePuzzleTest::SceneName);
    // Looked up before any frame is stepped, while the template is still active. The same pointer
    // shows later that the scene switched it off.
    auto* testTemplate = Named(scene, "TestTemplate");
    ASSERT_NE(testTemplate, nullptr);
    EXPECT_TRUE(testTemplate->ActiveSelf());
    // That is 60 frames of 0.05 s, with the pinned clock moving along, so that waits measured in
    // time finish as well as those counted in frames.
    StepSeconds(3);

    auto* top = Game::UITop::Instance();
    auto* footer = Game::UITopFooter::Instance();
    auto* background = Game::UITopBackground::Instance();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(footer, nullptr);
    ASSERT_NE(background, nullptr);
    EXPECT_FALSE(testTemplate->ActiveSelf());
    EXPECT_TRUE(top->IsShow());
    EXPECT_FALSE(top->IsBusy());
    EXPECT_EQ(top->SelectedHomePuzzleLevelGroupNo(), 1);
    EXPECT_EQ(top->SelectedHomePuzzleDifficulty(), Game::Difficulty::Normal);
    ASSERT_NE(top->SelectedHomePuzzle(), nullptr);
    EXPECT_TRUE(top->SelectedHomePuzzle()->HasPicture());
    EXPECT_TRUE(top->SelectedHomePuzzle()->IsPlayButtonShown());
    EXPECT_TRUE(footer->IsShow());
    auto* topTab = Named(scene, "Top");
    ASSERT_NE(topTab, nullptr);
    EXPECT_TRUE(topTab->GetComponent<Game::UIMyToggle>()->Toggle()->IsOn());
    EXPECT_TRUE(background->IsShow());
    for (auto level : {engine::LogLevel::Error, engine::LogLevel::Exception})
        EXPECT_EQ(log->Lines(level), std::vector<std::string>{});
    EXPECT_TRUE(_unobserved.empty());
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
    const auto folder = std::filesystem::path(PUZZLE_DATA_DIR) / "devtools-screenshots";
    std::filesystem::create_directories(folder);
    const auto path = folder / "home_puzzle_test.png";
    backend->SaveScreenshot(path.string());
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    engine::Renderer::SetBackend(nullptr);
    engine::Font::SetDefault(nullptr);
#endif
    // The sink was added to the shared log, so it is taken out again before the next test.
    engine::Log::RemoveSink(log);
}

}  // namespace
