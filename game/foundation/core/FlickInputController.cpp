/*
 * Polls mouse button 0 once per Update and turns its travel since the press into a direction
 * callback. A press stores the start point and begins the watch; reaching the threshold, releasing
 * or disabling ends it.
 */
#include "game/foundation/core/FlickInputController.h"

#include <cmath>

#include "engine/base/Exceptions.h"
#include "engine/input/Input.h"

namespace Game {

void FlickInputController::Update() {
    using engine::Input;
    if (Input::GetMouseButtonDown(0)) {
        _clickStartPosition = Input::MousePosition();
        _bWaitingFlick = true;
        return;
    }
    // Only a held button travels: a bare mouse moving over the window is no swipe.
    if (_bWaitingFlick && Input::GetMouseButton(0)) {
        engine::Vector3 now = Input::MousePosition();
        float dx = now.x - _clickStartPosition.x;
        float dy = now.y - _clickStartPosition.y;
        if (std::fabs(dx) >= _threshold || std::fabs(dy) >= _threshold) {
            // Cleared before the callback runs, so the callback already sees IsWaitingFlick as
            // false and further travel in this press raises nothing.
            _bWaitingFlick = false;
            // The longer axis wins, and a tie counts as vertical: (-40, 10) is Left, (30, 30) is
            // Up.
            if (std::fabs(dx) > std::fabs(dy))
                Flick(dx > 0 ? FlickDirection::Right : FlickDirection::Left);
            else
                Flick(dy > 0 ? FlickDirection::Up : FlickDirection::Down);
        }
    }
    if (Input::GetMouseButtonUp(0)) _bWaitingFlick = false;
}

void FlickInputController::Flick(FlickDirection dir) {
    std::function<void()>* callback = nullptr;
    switch (dir) {
        case FlickDirection::Left: callback = &OnFlickLeft; break;
        case FlickDirection::Right: callback = &OnFlickRight; break;
        case FlickDirection::Up: callback = &OnFlickUp; break;
        case FlickDirection::Down: callback = &OnFlickDown; break;
        default: throw engine::ArgumentOutOfRangeException("dir");
    }
    // A direction without a handler is silently ignored.
    if (*callback) (*callback)();
}

}  // namespace Game
