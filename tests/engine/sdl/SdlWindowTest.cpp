#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Application.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"

using engine::sdl::NoDisplayException;
using engine::sdl::SdlWindow;
using engine::sdl::SdlWindowOptions;

namespace {

// SDL's offscreen driver stands for a machine without a display: a player's window must not
// open there unseen, a headless one may.
TEST(SdlWindowTest, AWindowForPlayersNeedsARealDisplayAndAHeadlessOneDoesNot) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlWindowOptions options;
    options.Headless = false;
    try {
        SdlWindow window(options);
        ADD_FAILURE() << "a window opened without a display";
    } catch (const NoDisplayException& e) {
        EXPECT_NE(std::string(e.what()).find("\"offscreen\""), std::string::npos) << e.what();
    }
    options.Headless = true;
    EXPECT_NO_THROW(SdlWindow{options});
    unsetenv("SDL_VIDEODRIVER");
}

// Headless the game draws with SDL's software renderer onto the window's own surface: the
// framebuffer hint keeps SDL from putting a GPU texture behind it (slower start, more memory, a
// second copy of every frame).
TEST(SdlWindowTest, TheSoftwareRendererDrawsWithoutFramebufferAcceleration) {
    SdlWindowOptions options;
    options.Headless = true;
    SdlWindow window(options);
    EXPECT_EQ(window.RendererName(), "software");
    EXPECT_EQ(engine::sdl::FramebufferAccelerationHint(), "0");
}

// Start-up runs unpaced, faster than a display shows frames: with the limit the window sets,
// at most one frame per 1/60 s is drawn and the rest only recorded; paced frames all draw.
TEST(SdlWindowTest, UnpacedFramesAreShownAtMostOncePerDisplayRefresh) {
    SdlWindowOptions options;
    options.Headless = true;
    SdlWindow window(options);
    auto& backend = *window.Backend();
    engine::DrawList list;
    list.SetSize(window.Width(), window.Height());
    list.AddClear(engine::Color::White());
    auto presentMany = [&] {
        for (int i = 0; i < 10; ++i) backend.Present(list);
    };

    backend.SetUnpacedFrameLimit(false);
    engine::Application::SetFramePacing(false);
    presentMany();
    EXPECT_EQ(backend.ShownFrameCount(), 10) << "without the limit every frame draws";

    backend.SetUnpacedFrameLimit(true);
    const auto started = std::chrono::steady_clock::now();
    presentMany();
    const double refreshes = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() * 60.0;
    EXPECT_LE(backend.ShownFrameCount(), 11 + static_cast<int>(refreshes)) << "unpaced frames are held back";
    EXPECT_EQ(backend.LastList().Commands().size(), list.Commands().size()) << "a held-back frame is still recorded";
    // The loading screen still moves: once a refresh has passed, the next frame draws.
    const int held = backend.ShownFrameCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    backend.Present(list);
    EXPECT_EQ(backend.ShownFrameCount(), held + 1);

    engine::Application::SetFramePacing(true);
    const int before = backend.ShownFrameCount();
    presentMany();
    EXPECT_EQ(backend.ShownFrameCount(), before + 10) << "paced, every frame draws";
}

// A window bigger than the desktop would hide part of the game: it shrinks, keeping its shape.
TEST(SdlWindowTest, AWindowIsFittedToTheDesktopKeepingItsShape) {
    struct Case {
        int width, height, usableWidth, usableHeight, fittedWidth, fittedHeight;
    };
    const Case cases[] = {
        {540, 960, 1920, 1050, 540, 960},  // fits
        {540, 960, 960, 540, 288, 513},    // a landscape desktop: portrait window to 95% of its height
        {960, 540, 800, 1280, 760, 427},   // a narrow desktop: to 95% of its width
        {540, 960, 0, 0, 540, 960},        // no answer from the desktop: as asked
    };
    for (const auto& c : cases) {
        int width = c.width;
        int height = c.height;
        engine::sdl::FitWindowSize(width, height, c.usableWidth, c.usableHeight);
        EXPECT_EQ(width, c.fittedWidth) << c.usableWidth << "x" << c.usableHeight;
        EXPECT_EQ(height, c.fittedHeight) << c.usableWidth << "x" << c.usableHeight;
    }
}

}  // namespace
