#pragma once
// The real game from launch, as the end-to-end tests play it: a data folder of its own, the
// shipped content and the build's generated pictures, the desktop's screen, scripted input, and
// (with PUZZLE_E2E_SCREENSHOT) the SDL backend, so a test can save what the player would see.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "game/services/hub/BuildFlags.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/PlayerMoves.h"

#ifdef PUZZLE_E2E_SCREENSHOT
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderBackend.h"
#endif

namespace e2etest {

class LaunchTest : public enginetest::EngineTest {
protected:
    // `folderTag` names the data folder; screenshots are "<shotPrefix><name>.png" in the build's data.
    LaunchTest(std::string folderTag, std::string shotPrefix)
        : _folderTag(std::move(folderTag)), _shotPrefix(std::move(shotPrefix)) {}

    void SetUp() override {
        EngineTest::SetUp();
        _folder =
            std::filesystem::temp_directory_path() / ("puzzle-e2e-" + _folderTag + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder / "cache");
        engine::Application::SetPersistentDataPath((_folder / "persistent").string());
        engine::Application::SetTemporaryCachePath((_folder / "cache").string());
        engine::Application::SetStreamingAssetsPath(std::string(PUZZLE_DATA_DIR) + "/StreamingAssets");
        engine::Application::SetContentPath(PUZZLE_CONTENT_DIR);
        engine::Application::SetVersion("1.0.0");
        Game::BuildFlags::Set(Game::BuildFlags{false, false, false});
        engine::Texture2D::Install();
        engine::Screen::SetSize(540, 960);
        _input = engine::ScriptedInputSource::Attach();
#ifdef PUZZLE_E2E_SCREENSHOT
        _backend = std::make_shared<engine::sdl::SdlRenderBackend>(nullptr);
        engine::Font::SetDefault(_backend->TextFont());
        engine::Renderer::SetBackend(_backend);
#endif
    }
    void TearDown() override {
        engine::SceneManager::Reset();
        engine::SceneManager::ClearRegistrations();
#ifdef PUZZLE_E2E_SCREENSHOT
        engine::Renderer::SetBackend(nullptr);
        engine::Font::SetDefault(nullptr);
#endif
        EngineTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(_folder, ec);
    }

    bool StepUntil(const std::function<bool()>& done) { return e2etest::StepUntil(_frames, done); }
    void Screenshot(const std::string& name) {
#ifdef PUZZLE_E2E_SCREENSHOT
        _frames.Step(1);
        const auto path = std::filesystem::path(PUZZLE_DATA_DIR) / (_shotPrefix + name + ".png");
        _backend->SaveScreenshot(path.string());
        EXPECT_GT(std::filesystem::file_size(path), 2000u) << path;
        std::printf("screenshot: %s\n", path.c_str());
#else
        (void)name;
#endif
    }
    // A tap on the middle of a control, and two frames for it to land.
    void TapOn(const engine::Component* control) {
        ASSERT_NE(control, nullptr);
        auto rect = static_cast<const engine::RectTransform*>(control->GetTransform())->WorldRect();
        _input->Tap({rect.x + rect.width / 2, rect.y + rect.height / 2});
        _frames.Step(2);
    }

    std::filesystem::path _folder;
    std::shared_ptr<engine::ScriptedInputSource> _input;
#ifdef PUZZLE_E2E_SCREENSHOT
    std::shared_ptr<engine::sdl::SdlRenderBackend> _backend;
#endif

private:
    std::string _folderTag, _shotPrefix;
};

}  // namespace e2etest
