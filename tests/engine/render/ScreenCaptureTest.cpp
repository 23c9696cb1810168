/*
 * Takes screenshots and camera captures into a temporary folder, then loads the files back to
 * check their size, colour and alpha. The fixture sets a 54 by 96 screen and a null render backend
 * before each test, so the expected pixels follow from the camera's clear colour. ScreenCapture
 * holds its output folder between calls, which is why it is set again on the way out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

class ScreenCaptureTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(54, 96);
        Renderer::SetBackend(std::make_shared<NullRenderBackend>());
        // The test's name in the path keeps tests that run side by side out of each other's
        // folders.
        folder = fs::temp_directory_path() /
                 ("capture-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by a run that died before TearDown would upset the file count and the check
        // that the folder does not exist.
        fs::remove_all(folder);
        ScreenCapture::SetOutputFolder(folder.string());
    }
    void TearDown() override {
        ScreenCapture::SetOutputFolder("");
        fs::remove_all(folder);
        EngineTest::TearDown();
    }
    Camera* AddCamera(Color clear) {
        auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
        camera->SetBackgroundColor(clear);
        return camera;
    }
    fs::path folder;
};

TEST_F(ScreenCaptureTest, TheFrameIsWrittenOpaqueUnderTheCaptureFolderWithItsFolders) {
    // Half alpha on purpose: reading back 255 shows that the screenshot forces opacity instead of
    // copying the clear colour.
    AddCamera(Color(0, 0, 1, 0.5f));
    const std::string path = ScreenCapture::CaptureScreenshot("Screenshot/Level_12_Hard.png");
    EXPECT_EQ(fs::path(path), folder / "Screenshot" / "Level_12_Hard.png");
    const PixelImage image = LoadImageFile(path);
    EXPECT_EQ(image.Width, 54);
    EXPECT_EQ(image.Height, 96);
    EXPECT_EQ(image.At(5, 5)[2], 255);
    EXPECT_EQ(image.At(5, 5)[3], 255);
    // Taken again, the same file is replaced whole.
    ScreenCapture::CaptureScreenshot("Screenshot/Level_12_Hard.png");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "Screenshot"), fs::directory_iterator()), 1);
}

TEST_F(ScreenCaptureTest, ACameraCaptureKeepsWhatItLeavesTransparent) {
    auto* camera = AddCamera(Color(0, 0, 0, 0));
    const PixelImage image = LoadImageFile(ScreenCapture::CaptureCamera(*camera, "Screenshot/Trail01.png"));
    EXPECT_EQ(image.At(1, 1)[3], 0);
}

TEST_F(ScreenCaptureTest, PathsThatWouldLeaveTheFolderAreRefused) {
    for (const char* bad : {"", "/tmp/x.png", "../x.png", "Screenshot/../../x.png", "Screenshot/"})
        EXPECT_THROW(ScreenCapture::ResolvePath(bad), ArgumentException) << bad;
    // Resolving a path creates nothing on disk.
    EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
