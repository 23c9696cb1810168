// Draws the skin screen's four pages and the special puzzles page off screen and writes them as
// PNG files into the build's data folder, for a person to look at.
#ifdef PUZZLE_FEATURE_SCREENSHOT

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/ui/ScrollRect.h"
#include "game/features/skin/UISkin.h"
#include "game/features/special_puzzles/UITopMyPuzzle.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/headers/UITopFooter.h"
#include "tests/game/home/HomeFixture.h"

namespace {

using namespace Game;
using State = HomeController::State;

class FeatureScreenshotTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        _backend = std::make_shared<engine::sdl::SdlRenderBackend>(nullptr);
        engine::Font::SetDefault(_backend->TextFont());
        engine::Renderer::SetBackend(_backend);
    }
    void TearDown() override {
        engine::SceneManager::Reset();
        engine::Renderer::SetBackend(nullptr);
        engine::Font::SetDefault(nullptr);
        HomeTest::TearDown();
    }
    void Screenshot(const std::string& name) {
        _frames.Step(1);
        const auto path = std::filesystem::path(PUZZLE_DATA_DIR) / ("feature_" + name + ".png");
        _backend->SaveScreenshot(path.string());
        std::printf("screenshot: %s\n", path.c_str());
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    void OpenTab(engine::Vector2 tab, HomeController::State state) {
        ASSERT_TRUE(StepUntil([] { return UITopFooter::Instance()->IsTouchEnable(); }));
        _input->Tap(tab);
        _frames.Step(2);
        ASSERT_TRUE(StepUntil([&] { return State() == state; }));
        _frames.Step(6);  // thumbnails
    }

    std::shared_ptr<engine::sdl::SdlRenderBackend> _backend;
};

TEST_F(FeatureScreenshotTest, SkinPagesAndTheSpecialPuzzlesPage) {
    Player().Level = 20;
    Player().GemNum = 1250;
    // A player who has bought a few skins and owns one pack beyond the free ones.
    for (SkinKey key : {SkinKey::Frame03, SkinKey::Frame07, SkinKey::Bg04, SkinKey::Trail02})
        Player().SkinData.SetSkinState(key, SkinState::UnSelected);
    Player().SkinData.SelectSkin(SkinKey::Frame07);
    SaveData::PlayerDataSaver::Instance().Save();
    // Inside Halloween's window, so the special puzzles page shows its banner.
    engine::DateTime::SetClockForTests(
        [] { return engine::DateTime(2024, 10, 20, 12, 0, 0, engine::DateTimeKind::Utc).Ticks(); });
    LoadGameScene();
    ASSERT_TRUE(StepUntil([this] { return State() == State::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    _frames.Step(30);

    OpenTab({472, 45}, State::Skin);
    auto* skin = UISkin::Instance();
    const char* names[] = {"skin_frames", "skin_backgrounds", "skin_trails", "skin_effects"};
    for (std::size_t i = 0; i < 4; ++i) {
        TapOn(skin->MenuToggle(i));
        _frames.Step(4);
        Screenshot(names[i]);
    }
    OpenTab({337, 45}, State::MyPuzzle);
    Screenshot("special_puzzles");
    // Further down: the packs bought with gems and with ads.
    UITopMyPuzzle::Instance()->Scroll()->SetVerticalNormalizedPosition(0.45f);
    _frames.Step(3);
    Screenshot("special_puzzles_shop");
    engine::DateTime::ResetClock();
}

}  // namespace

#endif
