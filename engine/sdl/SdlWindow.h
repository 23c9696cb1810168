#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/sdl/SdlInputSource.h"
#include "engine/sdl/SdlRenderBackend.h"

namespace engine::sdl {

// No usable video device for a window that players are meant to see.
class NoDisplayException : public Exception {
public:
    using Exception::Exception;
};

struct SdlWindowOptions {
    std::string Title = "Game";
    // Portrait 9:16 by default; the orientation follows the window's shape.
    int Width = 540;
    int Height = 960;
    // SDL's offscreen video driver and the software renderer: no display needed.
    bool Headless = false;
    bool Resizable = true;
    // A file dropped on the window, by its path.
    std::function<void(const std::string&)> OnFileDropped;
};

// The hints SDL needs before it starts, as the game window sets them: the offscreen driver when
// headless, and no GPU texture behind the software renderer's window surface.
void SetStartHints(bool headless);
// SDL's framebuffer-acceleration hint as it stands ("0" once the window has set it).
std::string FramebufferAccelerationHint();

// SDL's own start-up as the game window makes it (the same hints, window and renderer choice,
// and one presented frame) without anything of the engine: what the game's start is measured
// against. SDL quits again on destruction.
class BareSdlStart {
public:
    explicit BareSdlStart(const SdlWindowOptions& options = {});
    ~BareSdlStart();
    BareSdlStart(const BareSdlStart&) = delete;
    BareSdlStart& operator=(const BareSdlStart&) = delete;
    // "software", "opengl", ...
    const std::string& RendererName() const { return _rendererName; }

private:
    void* _window = nullptr;
    void* _renderer = nullptr;
    std::string _rendererName;
};

// The game window: owns SDL's video subsystem and the window's renderer, keeps Screen's size in
// step with the window, and paces frames to the target frame rate.
// The size a window of `width` x `height` gets on a desktop that leaves `usableWidth` x
// `usableHeight` free: unchanged when it fits within 95% of that, else shrunk keeping its shape.
void FitWindowSize(int& width, int& height, int usableWidth, int usableHeight);

class SdlWindow {
public:
    explicit SdlWindow(const SdlWindowOptions& options = {});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles pending events; false once the player closed the window or the game quit.
    bool PumpEvents();
    // Seconds since the previous call, clamped so a stall doesn't jump the game ahead; it waits
    // to the target frame rate while the application paces frames (from the second frame on), and
    // unpaced frames don't wait for the display's vsync either. A headless window doesn't wait:
    // it reports one frame at the target rate.
    float NextFrameDelta();

    int Width() const;
    int Height() const;
    void SetSize(int width, int height);
    // Turns the emulated device: swaps the window's width and height.
    void RotateScreen();
    bool IsHeadless() const;
    // The renderer SDL gave the window: "software" headless and where no accelerated one starts.
    std::string RendererName() const;

    // Draws the frames of the window; installed as the engine's render backend by the constructor
    // and removed by the destructor.
    const std::shared_ptr<SdlRenderBackend>& Backend() const;
    // One more backend onto the window's renderer, with textures of its own: for drawing a second
    // list beside the game's frames (benchmarks) without disturbing what the game's backend keeps.
    std::shared_ptr<SdlRenderBackend> MakeBackend() const;
    // Where the window's mouse and keyboard events go; installed as the engine's input source.
    const std::shared_ptr<SdlInputSource>& InputSource() const;
    // The last frame as PNG at the window's size.
    void SaveScreenshot(const std::string& path);

private:
    void SyncScreenSize();

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine::sdl
