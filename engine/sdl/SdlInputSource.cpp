/*
 * Turns SDL mouse and keyboard events into the engine's input events and queues them in arrival
 * order. Feed unpacks an event and hands its fields to the mouse or key handler, which drops what
 * has no engine counterpart and appends the rest to the shared queue; wheel turns are appended by
 * Feed itself. TakeEvents then empties that queue into the caller's hands.
 */
#include "engine/sdl/SdlInputSource.h"

#include <SDL.h>

namespace engine::sdl {

namespace {

// The numbers differ from SDL's, which count left 1, middle 2, right 3, so a plain subtraction
// would swap right and middle. Side buttons give nullopt, and MouseButton drops them.
std::optional<int> MapButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<KeyCode> SdlInputSource::MapKey(int key) {
    // The offset carries over: SDLK_c is SDLK_a + 2, so it becomes KeyCode::A + 2. This needs
    // KeyCode's letters, and likewise its digits and F1 to F12, to stay consecutive.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        // The key code ignores Shift, so on a US layout typing a plus arrives as SDLK_EQUALS.
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS: return KeyCode::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return KeyCode::Minus;
        default: return std::nullopt;
    }
}

void SdlInputSource::Feed(const SDL_Event& event, int windowHeight) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            MouseButton(event.type == SDL_MOUSEBUTTONDOWN, event.button.button, event.button.x, event.button.y,
                        event.button.which == SDL_TOUCH_MOUSEID, windowHeight);
            break;
        case SDL_MOUSEMOTION:
            MouseMotion(event.motion.x, event.motion.y, event.motion.which == SDL_TOUCH_MOUSEID, windowHeight);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: Key(event.type == SDL_KEYDOWN, event.key.keysym.sym, event.key.repeat != 0); break;
        case SDL_MOUSEWHEEL:
            // With a flipped direction SDL reports the opposite sign, so y = -1 is queued as 1. A
            // purely sideways scroll still queues a wheel event, of 0.
            if (event.wheel.which != SDL_TOUCH_MOUSEID)
                _events.push_back(InputEvent::Wheel(static_cast<float>(
                    event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y)));
            break;
        default: break;
    }
}

namespace {

Vector2 BottomLeft(int x, int y, int windowHeight) {
    // The extra 1 keeps rows within the window: at height 600, y = 0 becomes 599 and y = 599
    // becomes 0.
    return {static_cast<float>(x), static_cast<float>(windowHeight - 1 - y)};
}

}  // namespace

// SDL also sends mouse copies of touches; the touches themselves are the pointer there, so the
// copies would double every tap.
void SdlInputSource::MouseButton(bool down, int sdlButton, int x, int y, bool fromTouch, int windowHeight) {
    if (fromTouch) return;
    auto button = MapButton(static_cast<Uint8>(sdlButton));
    if (!button) return;
    Vector2 at = BottomLeft(x, y, windowHeight);
    _events.push_back(down ? InputEvent::PointerDown(at, *button) : InputEvent::PointerUp(at, *button));
}

void SdlInputSource::MouseMotion(int x, int y, bool fromTouch, int windowHeight) {
    if (fromTouch) return;
    _events.push_back(InputEvent::PointerMove(BottomLeft(x, y, windowHeight)));
}

void SdlInputSource::Key(bool down, int sdlKey, bool repeat) {
    if (repeat) return;  // a held key is one press
    auto key = MapKey(sdlKey);
    if (!key) return;
    _events.push_back(down ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key));
}

std::vector<InputEvent> SdlInputSource::TakeEvents() {
    std::vector<InputEvent> out;
    // The swap leaves the queue empty, so an event is delivered once; a second call with nothing
    // fed between returns an empty vector.
    out.swap(_events);
    return out;
}

}  // namespace engine::sdl
