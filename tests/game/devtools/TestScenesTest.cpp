/*
 * Covers the frame rate overlay and the developer scenes. The overlay is checked first through its
 * static label and rectangle functions, then live over fixed-length frames. The scenes are
 * registered, loaded by name and judged by their button counts and by the log, which the fixture
 * captures through a sink of its own. For the checker scene, buttons are tapped by name and their
 * findings are read from that log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/devtools/checker/Checker.h"
#include "game/devtools/test_scenes/AdsTest.h"
#include "game/devtools/test_scenes/FPSDisplay.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/controls/UIMyButton.h"
#include "tests/game/devtools/DevtoolsFixture.h"

namespace {

using Game::DevTools::FPSDisplay;

class TestScenesTest : public devtoolstest::DevtoolsTest {
public:
    void SetUp() override {
        DevtoolsTest::SetUp();
        log = std::make_shared<engine::CaptureLogSink>();
        engine::Log::AddSink(log);
    }
    void TearDown() override {
        // The log holds its sinks beyond a single test, so the one added in SetUp has to be taken
        // out again.
        engine::Log::RemoveSink(log);
        DevtoolsTest::TearDown();
    }
    std::shared_ptr<engine::CaptureLogSink> log;
};

TEST(FPSDisplayLabel, FormatsTheFrameTimeAndRate) {
    struct Case {
        float Delta;
        const char* Text;
    };
    // The rate is one over the frame time, rounded: 1 / 0.1234 is 8.1 and shows as 8. A frame time
    // of zero must give 0 fps, not the result of a division by zero.
    for (const auto& c : {Case{1.0f / 60, "16.7 ms (60 fps)"}, Case{0.05f, "50.0 ms (20 fps)"},
                          Case{0.1234f, "123.4 ms (8 fps)"}, Case{0.0f, "0.0 ms (0 fps)"}})
        EXPECT_EQ(FPSDisplay::Label(c.Delta), c.Text) << c.Delta;
    const auto rect = FPSDisplay::RectFor(540, 960);
    EXPECT_EQ(rect.X, 140);
    EXPECT_EQ(rect.Y, 910);
    EXPECT_EQ(rect.Width, 540);
    // The height is a fiftieth of the screen's, cut down: 960 gives 19.2 and 999 gives 19.98, and
    // both become 19.
    EXPECT_EQ(rect.Height, 19);
    EXPECT_EQ(FPSDisplay::RectFor(541, 999).Height, 19);  // integer division
}

TEST_F(TestScenesTest, TheFrameRateOverlayConvergesOnAConstantFrameTime) {
    auto* display = FPSDisplay::Place();
    // The fixture's frames are 0.05 s: a tenth of it after one frame, within 5 % after 29.
    const float t = 0.05f;
    for (int n = 1; n <= 29; ++n) {
        _frames.Step(1);
        // Each frame moves the shown value a tenth of the way to the new frame time, so after n
        // frames it is t * (1 - 0.9^n): 0.005 after one, 0.0095 after two.
        EXPECT_NEAR(display->DeltaTime(), t * (1 - std::pow(0.9f, static_cast<float>(n))), 1e-5f) << n;
    }
    // 0.9^29 is about 0.047, so 95.3 % of t is reached here; one frame fewer would give 94.8 % and
    // miss the limit.
    EXPECT_GT(display->DeltaTime(), 0.95f * t);
    auto* text = display->GetGameObject()->GetComponentInChildren<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), FPSDisplay::Label(display->DeltaTime()));
    // A scripted frame time is folded in the same way.
    display->AddFrame(0.1f);
    // The old value keeps nine tenths of its weight and the new frame adds 0.1 * 0.1 = 0.01, which
    // makes about 0.0529.
    EXPECT_NEAR(display->DeltaTime(), 0.9f * t * (1 - std::pow(0.9f, 29.0f)) + 0.01f, 1e-5f);
}

TEST_F(TestScenesTest, TheDeveloperScenesOpenByName) {
    Game::GameScenes::Register();
    for (const char* name :
         {Game::DevTools::CheckerSceneName, Game::DevTools::AdsTestSceneName, Game::DevTools::SampleSceneName}) {
        SCOPED_TRACE(name);
        // Cleared before loading, so that messages written during the load count for this scene
        // and those of the previous one do not.
        log->Clear();
        auto& scene = engine::SceneManager::LoadScene(name);
        _frames.Step(3);
        std::size_t buttons = 0;
        for (auto* root : scene.GetRootGameObjects())
            buttons += root->GetComponentsInChildren<Game::UIMyButton>().size();
        EXPECT_EQ(buttons, std::string(name) == Game::DevTools::CheckerSceneName   ? 6u
                           : std::string(name) == Game::DevTools::AdsTestSceneName ? 4u
                                                                                   : 0u);
        EXPECT_EQ(log->Contains(engine::LogLevel::Info, "Sample"),
                  std::string(name) == Game::DevTools::SampleSceneName);
        EXPECT_TRUE(log->Lines(engine::LogLevel::Error).empty());
    }
}

TEST_F(TestScenesTest, TheCheckersButtonsLogTheirFindings) {
    Game::GameScenes::Register();
    auto& scene = engine::SceneManager::LoadScene(Game::DevTools::CheckerSceneName);
    _frames.Step(2);
    auto tap = [&](const std::string& name) {
        // Buttons are found by the name of their game object, searching below each root of the
        // scene.
        for (auto* root : scene.GetRootGameObjects())
            for (auto* b : root->GetComponentsInChildren<Game::UIMyButton>())
                if (b->GetGameObject()->Name() == name) TapOn(b);
        _frames.Step(10);  // past the buttons' double-tap guard
    };
    tap("Bundle pictures");
    // The daily challenge's first picture is shipped but no main level uses it.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "dc_0001.jpg"));
    tap("Check enough");
    tap("Duplicate levels");
    EXPECT_TRUE(log->Lines(engine::LogLevel::Error).empty());
    // Looks for a reported finding: the shipped levels must hold no duplicates, so no info line
    // may contain this text.
    EXPECT_FALSE(log->Contains(engine::LogLevel::Info, "Duplicate "));
}

}  // namespace
