#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <future>
#include <memory>
#include <system_error>

#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace engine::sdl {

void FitWindowSize(int& width, int& height, int usableWidth, int usableHeight) {
    if (usableWidth <= 0 || usableHeight <= 0 || width <= 0 || height <= 0) return;
    const double scale = std::min({1.0, usableWidth * 0.95 / width, usableHeight * 0.95 / height});
    if (scale >= 1.0) return;
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}

namespace {

// A window taller or wider than the screen would hide part of the game: it is fitted to what the
// desktop leaves free on the first display.
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) FitWindowSize(width, height, usable.w, usable.h);
}

// Vsync'd and accelerated where there is a display, else (or when that fails) the software
// renderer; headless always the software one.
SDL_Renderer* CreateGameRenderer(SDL_Window* window, bool headless) {
    SDL_Renderer* renderer = headless ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}

}  // namespace

void SetStartHints(bool headless) {
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The software renderer draws into the window's surface. Left to itself SDL backs that surface
    // with a texture of a GL renderer and uploads it every frame: slower to start, several times
    // the memory, and a second full copy per frame. Accelerated renderers never use the surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

std::string FramebufferAccelerationHint() {
    const char* hint = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    return hint ? hint : "";
}

BareSdlStart::BareSdlStart(const SdlWindowOptions& options) {
    SetStartHints(options.Headless);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw Exception(std::string("SDL could not start: ") + SDL_GetError());
    Uint32 flags = options.Resizable ? SDL_WINDOW_RESIZABLE : 0;
    if (options.Headless) flags |= SDL_WINDOW_HIDDEN;
    auto* window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.Width, options.Height, flags);
    auto* renderer = window ? CreateGameRenderer(window, options.Headless) : nullptr;
    if (!renderer) {
        std::string error = SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        throw Exception("SDL window failed: " + error);
    }
    _window = window;
    _renderer = renderer;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.name) _rendererName = info.name;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

BareSdlStart::~BareSdlStart() {
    SDL_DestroyRenderer(static_cast<SDL_Renderer*>(_renderer));
    SDL_DestroyWindow(static_cast<SDL_Window*>(_window));
    SDL_Quit();
}

struct SdlWindow::Impl {
    SDL_Window* Window = nullptr;
    SDL_Renderer* Renderer = nullptr;
    std::shared_ptr<SdlRenderBackend> Backend;
    std::shared_ptr<SdlInputSource> InputSource = std::make_shared<SdlInputSource>();
    Uint64 LastCounter = 0;
    bool FrameTaken = false;
    bool Headless = false;
    // A renderer made with vsync waits for the display in every present; unpaced frames turn that
    // off until the application paces again.
    bool VSyncCapable = false;
    bool VSyncOn = false;
    std::function<void(const std::string&)> OnFileDropped;
};

SdlWindow::SdlWindow(const SdlWindowOptions& options) : _impl(std::make_unique<Impl>()) {
    _impl->Headless = options.Headless;
    _impl->OnFileDropped = options.OnFileDropped;
    // The text font's files open beside SDL's start and the window's making (here, after them,
    // where no thread can be started).
    std::future<std::shared_ptr<SdlTtfFont>> font;
    try {
        font = std::async(std::launch::async, [] { return SdlTtfFont::CreateDefault(); });
    } catch (const std::system_error&) {
        font = std::async(std::launch::deferred, [] { return SdlTtfFont::CreateDefault(); });
    }
    SetStartHints(options.Headless);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (options.Headless) throw Exception(std::string("SDL could not start: ") + SDL_GetError());
        throw NoDisplayException(std::string("No display for the game window: ") + SDL_GetError());
    }
    // Without a display SDL falls back to drivers that draw nowhere; a window there would run
    // unseen, so only a headless window may use them.
    if (!options.Headless) {
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string name = driver ? driver : "";
        if (name.empty() || name == "offscreen" || name == "dummy" || name == "evdev") {
            SDL_Quit();
            throw NoDisplayException("No display for the game window (SDL found only its \"" +
                                     (name.empty() ? std::string("none") : name) + "\" video driver)");
        }
    }
    Uint32 flags = options.Resizable ? SDL_WINDOW_RESIZABLE : 0;
    if (options.Headless) flags |= SDL_WINDOW_HIDDEN;
    int width = options.Width;
    int height = options.Height;
    if (!options.Headless) FitToDisplay(width, height);
    _impl->Window =
        SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!_impl->Window) {
        std::string error = SDL_GetError();
        SDL_Quit();
        throw Exception("SDL window failed: " + error);
    }
    _impl->Renderer = CreateGameRenderer(_impl->Window, options.Headless);
    if (SDL_RendererInfo info; _impl->Renderer && SDL_GetRendererInfo(_impl->Renderer, &info) == 0)
        _impl->VSyncCapable = _impl->VSyncOn = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    if (!_impl->Renderer) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(_impl->Window);
        SDL_Quit();
        throw Exception("SDL renderer failed: " + error);
    }
    try {
        _impl->Backend = std::make_shared<SdlRenderBackend>(_impl->Renderer, font.get());
    } catch (...) {
        SDL_DestroyRenderer(_impl->Renderer);
        SDL_DestroyWindow(_impl->Window);
        SDL_Quit();
        throw;
    }
    // Unpaced frames (start-up's steps back to back) are drawn once per display refresh, headless
    // too: the steps then follow one another without a software draw between each two.
    _impl->Backend->SetUnpacedFrameLimit(true);
    Font::SetDefault(_impl->Backend->TextFont());
    Renderer::SetBackend(_impl->Backend);
    Input::SetSource(_impl->InputSource);
    SyncScreenSize();
    _impl->LastCounter = SDL_GetPerformanceCounter();
}

SdlWindow::~SdlWindow() {
    if (&Renderer::Backend() == _impl->Backend.get()) Renderer::SetBackend(nullptr);
    if (Font::Default() == _impl->Backend->TextFont()) Font::SetDefault(nullptr);
    if (Input::Source() == _impl->InputSource) Input::SetSource(nullptr);
    _impl->Backend.reset();
    SDL_DestroyRenderer(_impl->Renderer);
    SDL_DestroyWindow(_impl->Window);
    SDL_Quit();
}

void SdlWindow::SyncScreenSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_impl->Renderer, &w, &h);
    if (w <= 0 || h <= 0) SDL_GetWindowSize(_impl->Window, &w, &h);
    Screen::SetSize(w, h);
}

bool SdlWindow::PumpEvents() {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_DROPFILE && event.drop.file) {
            const std::string path = event.drop.file;
            SDL_free(event.drop.file);
            if (_impl->OnFileDropped) _impl->OnFileDropped(path);
            continue;
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncScreenSize();
        int w = 0, h = 0;
        SDL_GetWindowSize(_impl->Window, &w, &h);
        _impl->InputSource->Feed(event, h);
    }
    return open && !Application::IsQuitRequested();
}

float SdlWindow::NextFrameDelta() {
    int fps = Application::TargetFrameRate();
    if (fps <= 0) fps = 30;
    if (_impl->Headless) return 1.0f / static_cast<float>(fps);
    const bool paced = Application::FramePacing();
    if (_impl->VSyncCapable && paced != _impl->VSyncOn && SDL_RenderSetVSync(_impl->Renderer, paced ? 1 : 0) == 0)
        _impl->VSyncOn = paced;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double target = 1.0 / fps;
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - _impl->LastCounter) / frequency;
    // The first frame has no frame before it to keep its distance from.
    if (elapsed < target && paced && _impl->FrameTaken) SDL_Delay(static_cast<Uint32>((target - elapsed) * 1000.0));
    _impl->FrameTaken = true;
    Uint64 now = SDL_GetPerformanceCounter();
    double delta = static_cast<double>(now - _impl->LastCounter) / frequency;
    _impl->LastCounter = now;
    return static_cast<float>(std::min(delta, 0.25));
}

int SdlWindow::Width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_impl->Window, &w, &h);
    return w;
}

int SdlWindow::Height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_impl->Window, &w, &h);
    return h;
}

void SdlWindow::SetSize(int width, int height) {
    if (width <= 0) throw ArgumentOutOfRangeException("width");
    if (height <= 0) throw ArgumentOutOfRangeException("height");
    SDL_SetWindowSize(_impl->Window, width, height);
    SyncScreenSize();
}

void SdlWindow::RotateScreen() {
    int width = Height();
    int height = Width();
    if (!_impl->Headless) FitToDisplay(width, height);
    SetSize(width, height);
}

bool SdlWindow::IsHeadless() const { return _impl->Headless; }

std::string SdlWindow::RendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_impl->Renderer, &info) != 0 || !info.name) return "";
    return info.name;
}

const std::shared_ptr<SdlRenderBackend>& SdlWindow::Backend() const { return _impl->Backend; }

std::shared_ptr<SdlRenderBackend> SdlWindow::MakeBackend() const {
    return std::make_shared<SdlRenderBackend>(_impl->Renderer, _impl->Backend->TextFont());
}

const std::shared_ptr<SdlInputSource>& SdlWindow::InputSource() const { return _impl->InputSource; }

void SdlWindow::SaveScreenshot(const std::string& path) { _impl->Backend->SaveScreenshot(path); }

}  // namespace engine::sdl
