/*
 * Runs the screenshot scene to its end with different settings and compares the names of the files
 * it wrote with the expected set. Each test fills the shared scene settings first and then calls
 * the fixture's run helper, which builds the recorder, steps frames until it is done and lists the
 * capture folder. With PUZZLE_DEVTOOLS_SCREENSHOT defined, a real render backend is installed and
 * the first test also looks at the pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/Screen.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "game/devtools/capture/Screenshot.h"
#include "game/services/hub/SDKProvider.h"
#include "tests/support/game/PlayTestSupport.h"
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
#include "engine/render/Font.h"
#include "engine/sdl/SdlRenderBackend.h"
#endif

namespace {

using namespace Game;
using Game::DevTools::Screenshot;
using Game::DevTools::ScreenshotSettings;
namespace fs = std::filesystem;

class ScreenshotRecorderTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        engine::Application::SetStreamingAssetsPath(BuildStreamingAssets());
        engine::Screen::SetSize(540, 960);
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
        backend = std::make_shared<engine::sdl::SdlRenderBackend>(nullptr);
        // The default font comes from the backend, so the backend must exist before this call.
        engine::Font::SetDefault(backend->TextFont());
        engine::Renderer::SetBackend(backend);
#endif
        engine::ScreenCapture::SetOutputFolder((_folder / "captures").string());
        ScreenshotSettings::Scene() = {};
    }
    void TearDown() override {
        // The settings are one shared object, so they are put back to their defaults here as well
        // as in SetUp; a flag left on would add pictures to a later run.
        ScreenshotSettings::Scene() = {};
        SDKProvider::Instance().ByteBrew().ClearRemoteDebugValues();
        engine::ScreenCapture::SetOutputFolder("");
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
        engine::Renderer::SetBackend(nullptr);
        engine::Font::SetDefault(nullptr);
#endif
        PlayTest::TearDown();
    }
    // The file names the run wrote, sorted.
    std::set<std::string> Run() {
        auto* recorder = DevTools::BuildScreenshotScene();
        // A result of 0 or more means the recorder finished; the folder is read after that, when
        // the pictures have been written.
        EXPECT_GE(_frames.StepUntilReal([&] { return recorder->IsDone(); }), 0);
        std::set<std::string> names;
        if (fs::exists(_folder / "captures" / "Screenshot"))
            for (const auto& entry : fs::directory_iterator(_folder / "captures" / "Screenshot"))
                names.insert(entry.path().filename().string());
        return names;
    }

#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
    std::shared_ptr<engine::sdl::SdlRenderBackend> backend;
#endif
};

TEST_F(ScreenshotRecorderTest, OnlyLevelsEnabledWritesOnePictureOfEachLevelAndNothingElse) {
    auto& settings = ScreenshotSettings::Scene();
    settings.LevelEnabled = true;
    // LevelEnd is inclusive and counting starts at 1, so 3 gives levels 1, 2 and 3.
    settings.LevelEnd = 3;
    settings.ABKey = AbKeys::sltdiff;
    EXPECT_EQ(Run(), (std::set<std::string>{"level_1_0.png", "level_2_0.png", "level_3_0.png"}));
    // These values are read after the run and stay on the shared provider, which is why TearDown
    // clears them.
    EXPECT_EQ(SDKProvider::Instance().ByteBrew().GetRemoteValue(RemoteConfigKey::appear_animation), "0");
    EXPECT_EQ(SDKProvider::Instance().ByteBrew().GetRemoteValue(RemoteConfigKey::abkey), "sltdiff");
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
    // A real picture: the board's many colours, not one clear colour.
    const auto image = engine::LoadImageFile((_folder / "captures" / "Screenshot" / "level_3_0.png").string());
    ASSERT_EQ(image.Width, 540);
    std::set<std::uint32_t> colours;
    // The grid takes 30 rows by 21 columns, 630 samples, and more than 50 of their colours must
    // differ. A blank picture would give one.
    for (int y = 200; y < 800; y += 20)
        for (int x = 60; x < 480; x += 20) {
            const auto* p = image.At(x, y);
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    EXPECT_GT(colours.size(), 50u);
    const auto keep = fs::path(PUZZLE_DATA_DIR) / "devtools-screenshots";
    fs::create_directories(keep);
    // Without overwrite_existing a second run would fail on the copy kept by the first.
    fs::copy_file(_folder / "captures" / "Screenshot" / "level_3_0.png", keep / "screenshot_level_3_0.png",
                  fs::copy_options::overwrite_existing);
#endif
}

TEST_F(ScreenshotRecorderTest, DailyPicturesFollowTheLevelsAndNoDifficultyCapturesNoLevel) {
    auto& settings = ScreenshotSettings::Scene();
    settings.LevelEnabled = true;
    settings.DailyEnabled = true;
    settings.EventEnabled = true;
    // With normal off and hard not turned on, neither the levels nor the event give a file, while
    // the daily pictures do not depend on a difficulty. LevelEnd limits them too: 2 gives daily_1
    // and daily_2.
    settings.NormalEnabled = false;
    settings.LevelEnd = 2;
    EXPECT_EQ(Run(), (std::set<std::string>{"daily_1.png", "daily_2.png"}));
}

TEST_F(ScreenshotRecorderTest, AnEventAtHardIsNamedByItsKey) {
    auto& settings = ScreenshotSettings::Scene();
    settings.EventEnabled = true;
    settings.NormalEnabled = false;
    settings.HardEnabled = true;
    settings.TargetEvent = EventKey::SummerSunset;
    settings.LevelEnd = 1;
    // An event's name holds the event key, the level number and the difficulty, in that order.
    EXPECT_EQ(Run(), (std::set<std::string>{"event_SummerSunset_1_Hard.png"}));
}

}  // namespace
