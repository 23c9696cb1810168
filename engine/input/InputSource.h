#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

// Touch* events are the fingers after the first (the first one is the pointer, button 0); they
// carry the finger's id. Wheel carries whole or fractional wheel steps (positive: away from the
// player).
enum class InputEventType { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, TouchDown, TouchMove, TouchUp, Wheel };

// One thing the player did, as a backend saw it. Positions are screen pixels with the origin at
// the bottom-left corner and y growing upwards (a backend whose window reports top-left
// coordinates converts: y = height - 1 - windowY).
struct InputEvent {
    InputEventType Type = InputEventType::PointerMove;
    Vector2 Position;             // pointer events
    int Button = 0;               // PointerDown/PointerUp: 0 left (or the finger), 1 right, 2 middle
    KeyCode Key = KeyCode::None;  // KeyDown/KeyUp
    int FingerId = 0;             // Touch*: 1 and up
    float WheelSteps = 0;         // Wheel

    static InputEvent PointerDown(Vector2 position, int button = 0) {
        return {InputEventType::PointerDown, position, button, KeyCode::None};
    }
    static InputEvent PointerUp(Vector2 position, int button = 0) {
        return {InputEventType::PointerUp, position, button, KeyCode::None};
    }
    static InputEvent PointerMove(Vector2 position) {
        return {InputEventType::PointerMove, position, 0, KeyCode::None};
    }
    static InputEvent KeyDown(KeyCode key) { return {InputEventType::KeyDown, {}, 0, key}; }
    static InputEvent KeyUp(KeyCode key) { return {InputEventType::KeyUp, {}, 0, key}; }
    static InputEvent Finger(InputEventType type, int fingerId, Vector2 position) {
        InputEvent e = PointerMove(position);
        e.Type = type;
        e.FingerId = fingerId;
        return e;
    }
    static InputEvent Wheel(float steps) {
        InputEvent e = PointerMove({});
        e.Type = InputEventType::Wheel;
        e.WheelSteps = steps;
        return e;
    }
};

// What an input backend implements: it collects events as they arrive (the SDL backend from its
// event queue) and hands them over when the frame loop samples input. Input turns them into
// per-frame state, so a press and release that arrive between two samples still give a down
// frame and then an up frame; a backend only has to keep the order.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Every event since the last call, oldest first. Called once per frame, on the main thread.
    virtual std::vector<InputEvent> TakeEvents() = 0;
};

}  // namespace engine
