#pragma once

#include <optional>
#include <vector>

#include "engine/input/InputSource.h"

union SDL_Event;

namespace engine::sdl {

// The mouse as the pointer and the keyboard (Escape is the back key), from SDL's events. The
// window feeds every event it polls; positions are turned to bottom-left pixels of the window.
class SdlInputSource : public InputSource {
public:
    // `windowHeight`: the height the event's coordinates are measured in.
    void Feed(const SDL_Event& event, int windowHeight);
    // What Feed does with each kind of event, in SDL's numbers (window coordinates, y down).
    void MouseButton(bool down, int sdlButton, int x, int y, bool fromTouch, int windowHeight);
    void MouseMotion(int x, int y, bool fromTouch, int windowHeight);
    void Key(bool down, int sdlKey, bool repeat);
    std::vector<InputEvent> TakeEvents() override;

    // The engine's key for an SDL key code, if it has one.
    static std::optional<KeyCode> MapKey(int sdlKey);

private:
    std::vector<InputEvent> _events;
};

}  // namespace engine::sdl
