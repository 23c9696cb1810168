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

}  // namespace
