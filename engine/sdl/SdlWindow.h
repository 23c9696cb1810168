#pragma once

#include <memory>
#include <string>

namespace engine::sdl {

// The game window: owns SDL's video subsystem, turns window events into engine input and size,
// and paces frames to the target frame rate.
class SdlWindow {
public:
    SdlWindow(const std::string& title, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles pending events; false once the player closed the window.
    bool PumpEvents();
    void Present();
    // Seconds since the previous call, clamped so a stall doesn't jump the game ahead.
    float NextFrameDelta();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine::sdl
