/*
 * Follows a share from the controller to the share sheet, with and without a picture. For a
 * picture the controller removes the old capture, calls the start callback, renders the camera to
 * a JPEG, calls the end callback and then passes text, link and file path on, so the tests step
 * frames before they look. A fake sheet records calls or throws on request, and the last test uses
 * the sheet that writes to the data folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/clients/analytics/JsonLinesLog.h"
#include "engine/clients/device/FakeShareSheet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/Camera.h"
#include "engine/storage/FileSystem.h"
#include "game/services/device/ShareController.h"
#include "tests/support/game/DeviceServicesFixture.h"

using namespace engine;
using Game::ShareController;

namespace {

class ShareTest : public deviceservicestest::DeviceServicesTest {
public:
    void SetUp() override {
        DeviceServicesTest::SetUp();
        // The capture has the size of the screen, so a small one keeps it quick to encode. The
        // plain red background gives a colour that can be recognised in the decoded picture.
        Screen::SetSize(64, 48);
        _sheet = std::make_shared<FakeShareSheet>();
        ShareController::SetShareSheet(_sheet);
        _controller = GameObject::Create("Share")->AddComponent<ShareController>();
        _camera = GameObject::Create("BoardCamera")->AddComponent<Camera>();
        _camera->SetClearFlags(CameraClearFlags::SolidColor);
        _camera->SetBackgroundColor(Color(1, 0, 0, 1));
    }
    std::string CapturePath() const { return Folder() + "/cache/capture.jpg"; }

    std::shared_ptr<FakeShareSheet> _sheet;
    ShareController* _controller = nullptr;
    Camera* _camera = nullptr;
    std::vector<std::string> _trace;
};

}  // namespace

TEST_F(ShareTest, CaptureHidesRendersRestoresThenShares) {
    // A leftover from an earlier share. It has to be gone by the start callback, or a failed
    // capture could send the old picture.
    std::ofstream(CapturePath()) << "stale picture";
    _controller->Share(
        _camera,
        [&] {
            _trace.push_back("start:" + std::to_string(Time::FrameCount()) +
                             (FileSystem::FileExists(CapturePath()) ? ":stale" : ":clean"));
        },
        [&] {
            _trace.push_back("end:" + std::to_string(Time::FrameCount()) +
                             (FileSystem::FileExists(CapturePath()) ? ":written" : ":missing"));
        },
        "My puzzle", "https://example.com/p?custom=abc");
    _frames.Step(2);
    // Two steps have passed since Share, so this is the frame in which it was called. Both
    // callbacks must fall into it, so that whatever they hide is back within the same frame.
    const std::string frame = std::to_string(Time::FrameCount() - 2);
    EXPECT_EQ(_trace, (std::vector<std::string>{"start:" + frame + ":clean", "end:" + frame + ":written"}));
    ASSERT_EQ(_sheet->Calls.size(), 1u);
    EXPECT_EQ(_sheet->Calls[0].Text, "My puzzle");
    EXPECT_EQ(_sheet->Calls[0].Url, "https://example.com/p?custom=abc");
    EXPECT_EQ(_sheet->Calls[0].FilePath, CapturePath());
    const std::string bytes = FileSystem::ReadAllBytes(CapturePath());
    auto picture = DecodeJpeg(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(picture.Width, 64);
    EXPECT_EQ(picture.Height, 48);
    // JPEG is lossy, so the red pixel is checked against bounds, not against exactly 255 and 0.
    EXPECT_GT(picture.At(10, 10)[0], 200);
    EXPECT_LT(picture.At(10, 10)[1], 60);
}

TEST_F(ShareTest, FailedCaptureStillRestoresAndSharesNothing) {
    // Without a camera the capture throws after the start callback. The end callback must run all
    // the same, or what was hidden would stay hidden.
    _controller->Share(nullptr, [&] { _trace.push_back("start"); }, [&] { _trace.push_back("end"); }, "t", "u");
    _frames.Step(2);
    EXPECT_EQ(_trace, (std::vector<std::string>{"start", "end"}));
    EXPECT_TRUE(_sheet->Calls.empty());
    EXPECT_TRUE(_controller->Routine().IsFaulted());
    // Nobody awaits the routine, so its exception surfaces among the unobserved ones.
    ASSERT_EQ(UnobservedMessages().size(), 1u);
    EXPECT_NE(UnobservedMessages()[0].find("the camera is gone"), std::string::npos);
}

TEST_F(ShareTest, ShareSheetFailuresAreLoggedAsErrors) {
    _sheet->ThrowMessage = "no share target";
    _controller->Share("text", "https://example.com/");
    // Empty callbacks are accepted. The call above shares text alone and takes the path without a
    // capture, so both paths meet the throwing sheet.
    _controller->Share(_camera, nullptr, nullptr, "t", "u");
    _frames.Step(2);
    EXPECT_EQ(_log->Lines(LogLevel::Error).size(), 2u);
    EXPECT_TRUE(_log->Contains(LogLevel::Error, "no share target"));
    // An error from the sheet is caught and logged, so unlike a failed capture it does not fault
    // the routine.
    EXPECT_TRUE(_controller->Routine().IsCompletedSuccessfully());
}

TEST_F(ShareTest, LocalSheetWritesALineAndKeepsACopyOfThePicture) {
    // Without a sheet of its own the controller falls back to the local one, which adds a JSON
    // line per share.
    ShareController::SetShareSheet(nullptr);
    _controller->Share(_camera, nullptr, nullptr, "with picture", "https://example.com/a");
    _frames.Step(2);
    _controller->Share("text only", "https://example.com/b");
    std::vector<nlohmann::json> lines;
    std::ifstream in(Folder() + "/share.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["text"], "with picture");
    EXPECT_EQ(lines[0]["filePath"], Folder() + "/share/1.jpg");
    // The copy is named after the sequence number, so the next capture can replace capture.jpg
    // without changing what was shared.
    EXPECT_EQ(FileSystem::ReadAllBytes(Folder() + "/share/1.jpg"), FileSystem::ReadAllBytes(CapturePath()));
    // Shares with and without a picture use one counter; a text share has a null path.
    EXPECT_EQ(lines[1]["seq"], 2);
    EXPECT_TRUE(lines[1]["filePath"].is_null());
}
