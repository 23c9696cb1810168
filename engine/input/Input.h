#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0;
    Vector2 Position;       // screen pixels, origin bottom-left
    Vector2 DeltaPosition;  // since the previous frame
    TouchPhase Phase = TouchPhase::Began;
};

// The player's input as it was when this frame began: sampled once per frame in the frame loop's
// input phase, so every reader in a frame sees the same answers.
//
// - Positions are screen pixels, origin at the bottom-left corner, y up.
// - The pointer is the mouse, or the first finger as button 0. With multi-touch on, further
//   fingers are touches 1 and up (ids from the backend); with it off they are ignored.
// - A control changes at most once per frame. A press and release between two samples show as
//   down in one frame and up in the next; nothing is lost. Events after one that must wait, wait
//   with it in order (pointer moves included, so a press frame never shows where the pointer went
//   after the release). The position is the pointer's at the last event applied so far.
// - Installs itself on first use; ResetEngineState drops the source and all state.
class Input {
public:
    // Hooks sampling into the frame loop. Idempotent.
    static void Install();
    static void Uninstall();
    // nullptr: no input at all. Installs.
    static void SetSource(std::shared_ptr<InputSource> source);
    static std::shared_ptr<InputSource> Source();

    // Buttons 0 (left, the finger), 1 (right), 2 (middle); others throw ArgumentOutOfRangeException.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static Vector3 MousePosition();
    // Pointer movement since the previous frame.
    static Vector2 PointerDelta();

    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(KeyCode key);

    // Wheel steps this frame (positive: away from the player).
    static float MouseScrollDelta();
    // The pointer (1 while button 0 is held and in the frame it is released), then, with
    // multi-touch on, every further finger down or lifted this frame.
    static int TouchCount();
    // Throws ArgumentOutOfRangeException("index") past TouchCount().
    static Touch GetTouch(int index);

    // Off: only the pointer counts as a touch.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Samples the source now. The frame loop does this; call it only where no loop runs.
    static void Sample();
};

}  // namespace engine
