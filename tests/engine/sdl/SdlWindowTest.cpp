#include <gtest/gtest.h>

#include <cstdlib>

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
