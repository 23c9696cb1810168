/*
 * Drives the trail capture scene through its commands and checks the picture files it leaves,
 * their transparency and the state of the scene afterwards. A test sets the last skin key, gives
 * one command and steps frames until the capture flag drops. The files are then listed from the
 * capture folder, and single pictures are loaded back to count their clear and drawn pixels. With
 * PUZZLE_DEVTOOLS_SCREENSHOT defined, a real backend draws and the drawn counts are checked as
 * well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/Screen.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "game/devtools/capture/TrailScreenShot.h"
#include "tests/support/game/PlayTestSupport.h"
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
#include "engine/render/Font.h"
#include "engine/sdl/SdlRenderBackend.h"
#endif

namespace {

using namespace Game;
using Game::DevTools::TrailScreenShot;
namespace fs = std::filesystem;

class TrailScreenShotTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        engine::Screen::SetSize(540, 960);
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
        backend = std::make_shared<engine::sdl::SdlRenderBackend>(nullptr);
        engine::Renderer::SetBackend(backend);
#endif
        engine::ScreenCapture::SetOutputFolder((_folder / "captures").string());
        shot = DevTools::BuildTrailScreenShotScene();
        // One frame passes before a test gives its first command to the newly built scene.
        _frames.Step(1);
    }
    void TearDown() override {
        engine::ScreenCapture::SetOutputFolder("");
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
        engine::Renderer::SetBackend(nullptr);
#endif
        PlayTest::TearDown();
    }
    std::set<std::string> Written() const {
        std::set<std::string> names;
        // The folder may not exist before the first picture is written, and directory_iterator
        // would throw on it; the result is then an empty set.
        if (fs::exists(_folder / "captures" / "Screenshot"))
            for (const auto& entry : fs::directory_iterator(_folder / "captures" / "Screenshot"))
                names.insert(entry.path().filename().string());
        return names;
    }
    // Counts of fully transparent and of drawn pixels.
    std::pair<int, int> Alpha(const std::string& name) const {
        const auto image = engine::LoadImageFile((_folder / "captures" / "Screenshot" / name).string());
        int clear = 0, drawn = 0;
        // Pixels are four bytes each with alpha last, so the walk starts at 3 and goes on by 4. A
        // half-transparent pixel counts as drawn.
        for (std::size_t i = 3; i < image.Pixels.size(); i += 4) (image.Pixels[i] == 0 ? clear : drawn)++;
        return {clear, drawn};
    }

    TrailScreenShot* shot = nullptr;
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
    std::shared_ptr<engine::sdl::SdlRenderBackend> backend;
#endif
};

TEST_F(TrailScreenShotTest, EachTrailInMotionIsSavedWithItsAlphaAndASecondCommandIsIgnored) {
    // The key is inclusive: capturing starts at Trail00, so Trail02 gives three pictures.
    shot->LastKey = SkinKey::Trail02;
    shot->CaptureTrailMoving();
    // The flag must be up as soon as the command returns, with no frame stepped, because the next
    // two commands rely on it to be turned away.
    ASSERT_TRUE(shot->IsCapture());
    shot->CaptureSuccessEffect();
    shot->CaptureTrailRotate();
    ASSERT_GE(_frames.StepUntil([&] { return !shot->IsCapture(); }), 0);
    EXPECT_EQ(Written(), (std::set<std::string>{"Trail00.png", "Trail01.png", "Trail02.png"}));
    EXPECT_EQ(shot->CapturedCount(), 3);
    // The objects shown for the pictures must be gone from the animation root once the run ends.
    EXPECT_EQ(shot->_animRootTrans->ChildCount(), 0);
    const auto [clear, drawn] = Alpha("Trail01.png");
    EXPECT_GT(clear, 0);
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
    EXPECT_GT(drawn, 1000);
    const auto keep = fs::path(PUZZLE_DATA_DIR) / "devtools-screenshots";
    fs::create_directories(keep);
    fs::copy_file(_folder / "captures" / "Screenshot" / "Trail01.png", keep / "skin_Trail01.png",
                  fs::copy_options::overwrite_existing);
#else
    (void)drawn;
#endif
}

TEST_F(TrailScreenShotTest, SuccessEffectsAreCapturedAtTheirMomentAndTheRotationEndsWhereItBegan) {
    shot->LastKey = SkinKey::SuccessEffect01;
    shot->CaptureSuccessEffect();
    ASSERT_GE(_frames.StepUntil([&] { return !shot->IsCapture(); }), 0);
    EXPECT_EQ(Written(), (std::set<std::string>{"SuccessEffect00.png", "SuccessEffect01.png"}));
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
    EXPECT_GT(Alpha("SuccessEffect00.png").second, 100);
#endif

    // The first capture has ended, so this command is accepted.
    shot->LastKey = SkinKey::Trail00;
    shot->CaptureTrailRotate();
    ASSERT_GE(_frames.StepUntil([&] { return !shot->IsCapture(); }), 0);
    // The success effect pictures are still in the folder, so the test asks for one name instead
    // of comparing the whole set.
    EXPECT_TRUE(Written().contains("Trail00.png"));
    EXPECT_EQ(shot->_animRootTrans->LocalRotation(), engine::Quaternion::Identity());
}

}  // namespace
