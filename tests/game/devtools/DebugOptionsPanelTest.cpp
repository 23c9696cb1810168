/*
 * Drives the debug options panel as a user would, with taps and a key press, and checks both what
 * the panel shows and what its actions leave in the saved records. The fixture starts the debug
 * options, builds the panel on top of them and steps one frame; each test then finds rows by name
 * and taps their controls. With PUZZLE_DEVTOOLS_SCREENSHOT defined, a render backend is installed
 * as well and the open panel is written to a PNG.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "game/devtools/debug_options/DebugOptions.h"
#include "game/devtools/debug_options/UIDebugOptionsPanel.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/shell/controls/UIMyButton.h"
#include "tests/game/devtools/DevtoolsFixture.h"
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
#include "engine/sdl/SdlRenderBackend.h"
#endif

namespace {

using namespace Game;
using Game::DevTools::UIDebugOptionsPanel;

class DebugOptionsPanelTest : public devtoolstest::DevtoolsTest {
protected:
    void SetUp() override {
        DevtoolsTest::SetUp();
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
        backend = std::make_shared<engine::sdl::SdlRenderBackend>(nullptr);
        engine::Font::SetDefault(backend->TextFont());
        engine::Renderer::SetBackend(backend);
#endif
        DevTools::DebugOptions::OnStartup();
        panel = UIDebugOptionsPanel::Create();
        _frames.Step(1);
    }
    void TearDown() override {
        DevTools::DebugOptions::Shutdown();
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
        // The renderer and the default font let go of the backend before the fixture drops its own
        // pointer to it.
        engine::Renderer::SetBackend(nullptr);
        engine::Font::SetDefault(nullptr);
        backend.reset();
#endif
        DevtoolsTest::TearDown();
    }
    // A button takes one tap in 0.2 s.
    void Press(const UIMyButton* button) {
        // StepSeconds counts a frame as 0.05 s, so the four frames after a tap make up the 0.2 s,
        // and two presses of one button in a row both count.
        TapOn(button);
        _frames.Step(4);
    }
    // The index is used on _rows, so it relies on RowNames() listing the current page in the same
    // order. A missing name is a non-fatal failure and yields 0, so the test goes on with the
    // first row.
    int RowOf(const std::string& name) {
        const auto names = panel->RowNames();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return static_cast<int>(i);
        ADD_FAILURE() << name << " is not on the page";
        return 0;
    }

    UIDebugOptionsPanel* panel = nullptr;
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
    std::shared_ptr<engine::sdl::SdlRenderBackend> backend;
#endif
};

TEST_F(DebugOptionsPanelTest, OpenedWithTheKeyItEditsTheLevelRowsAndRunsTheirAction) {
    EXPECT_FALSE(panel->IsOpen());
    input->KeyPress(engine::KeyCode::F12);
    _frames.Step(2);
    ASSERT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->_title->GetText(), "General");

    // Back one page from the first is the last: AB; back once more is Level.
    Press(panel->_prev.Get());
    EXPECT_EQ(panel->_title->GetText(), "AB");
    Press(panel->_prev.Get());
    ASSERT_EQ(panel->_title->GetText(), "Level");

    Press(panel->_rows[RowOf("TargetNormal")].Button);
    Press(panel->_rows[RowOf("TargetEndLevel")].Plus);
    Press(panel->_rows[RowOf("TargetEndLevel")].Plus);
    // One more frame passes before the value texts are read.
    _frames.Step(1);
    EXPECT_EQ(panel->_rows[RowOf("TargetNormal")].Value->GetText(), "true");
    EXPECT_EQ(panel->_rows[RowOf("TargetEndLevel")].Value->GetText(), "3");
    Press(panel->_rows[RowOf("CompleteLevelsInRange")].Button);
    EXPECT_EQ(panel->LastMessage(), "CompleteLevelsInRange done");

    // Registering the saver again makes Data() come from the store, so the checks below prove that
    // the action saved. The range ends at 3, so level 4 must stay open.
    SaveData::LevelDataSaver::SubsystemRegistration();
    auto& levels = SaveData::LevelDataSaver::Instance().Data();
    EXPECT_TRUE(levels.IsCompleted(3, Difficulty::Normal));
    EXPECT_FALSE(levels.IsCompleted(4, Difficulty::Normal));
    EXPECT_EQ(Player().Level, 3);

#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
    _frames.Step(1);
    const std::filesystem::path folder = std::filesystem::path(PUZZLE_DATA_DIR) / "devtools-screenshots";
    std::filesystem::create_directories(folder);
    const auto path = folder / "debug_options_panel.png";
    backend->SaveScreenshot(path.string());
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    std::printf("screenshot: %s\n", path.c_str());
#endif

    Press(panel->_close.Get());
    EXPECT_FALSE(panel->IsOpen());
    // The corner button opens the panel again without the key.
    Press(panel->_corner.Get());
    EXPECT_TRUE(panel->IsOpen());
}

TEST_F(DebugOptionsPanelTest, AThrowingActionShowsItsErrorAndChoicesCycle) {
    panel->Open();
    Press(panel->_rows[RowOf("Exception")].Button);
    EXPECT_NE(panel->LastMessage().find("Test Exception"), std::string::npos);
    // The pages wrap: back from General come AB, Level and then Event.
    Press(panel->_prev.Get());
    Press(panel->_prev.Get());
    Press(panel->_prev.Get());
    ASSERT_EQ(panel->_title->GetText(), "Event");
    // A choice row moves on by one value per tap, here from Normal to Hard.
    Press(panel->_rows[RowOf("TargetEventDifficulty")].Button);
    EXPECT_EQ(DevTools::DebugOptions::Current()->_targetEventDifficulty, Difficulty::Hard);
}

}  // namespace
