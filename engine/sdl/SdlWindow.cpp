#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"

namespace engine::sdl {

struct SdlWindow::Impl {
    SDL_Window* Window = nullptr;
    SDL_Renderer* Renderer = nullptr;
    Uint64 LastCounter = 0;
};

SdlWindow::SdlWindow(const std::string& title, int width, int height) : _impl(std::make_unique<Impl>()) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw Exception(std::string("SDL could not start: ") + SDL_GetError());
    _impl->Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_impl->Window) throw Exception(std::string("SDL window failed: ") + SDL_GetError());
    _impl->Renderer = SDL_CreateRenderer(_impl->Window, -1, 0);
    if (!_impl->Renderer) _impl->Renderer = SDL_CreateRenderer(_impl->Window, -1, SDL_RENDERER_SOFTWARE);
    if (!_impl->Renderer) throw Exception(std::string("SDL renderer failed: ") + SDL_GetError());
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_impl->Renderer, &w, &h);
    Screen::SetSize(w, h);
    _impl->LastCounter = SDL_GetPerformanceCounter();
}

SdlWindow::~SdlWindow() {
    if (_impl->Renderer) SDL_DestroyRenderer(_impl->Renderer);
    if (_impl->Window) SDL_DestroyWindow(_impl->Window);
    SDL_Quit();
}

bool SdlWindow::PumpEvents() {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(_impl->Renderer, &w, &h);
            Screen::SetSize(w, h);
        }
    }
    return open && !Application::IsQuitRequested();
}

void SdlWindow::Present() {
    SDL_SetRenderDrawColor(_impl->Renderer, 32, 36, 48, 255);
    SDL_RenderClear(_impl->Renderer);
    SDL_RenderPresent(_impl->Renderer);
}

float SdlWindow::NextFrameDelta() {
    int fps = Application::TargetFrameRate();
    if (fps <= 0) fps = 30;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double target = 1.0 / fps;
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - _impl->LastCounter) / frequency;
    if (elapsed < target) SDL_Delay(static_cast<Uint32>((target - elapsed) * 1000.0));
    Uint64 now = SDL_GetPerformanceCounter();
    double delta = static_cast<double>(now - _impl->LastCounter) / frequency;
    _impl->LastCounter = now;
    return static_cast<float>(std::min(delta, 0.25));
}

}  // namespace engine::sdl
