#pragma once

#include <vector>

namespace engine {

class BackKeyReceiver;

// The back key (Escape on the desktop) closes one thing per press: each press goes to the topmost
// receiver and is consumed there, so a dialog over a page closes and the page stays. Runs in the
// UI step of the input phase, after pointer events.
class BackKeyDispatcher {
public:
    // Reads this frame's Escape press and dispatches it (the frame loop does this).
    static void Process();
    // Hands one press to the topmost receiver now. False when none takes it.
    static bool Dispatch();
    // Whether a receiver took this frame's press (code that polls the key itself checks this).
    static bool ConsumedThisFrame();

    // The receiver that would take a press now, or nullptr.
    static BackKeyReceiver* Topmost();
    // Active, enabled and back-enabled receivers, topmost first.
    static std::vector<BackKeyReceiver*> Receivers();

    static void Register(BackKeyReceiver* receiver);
    static void Unregister(BackKeyReceiver* receiver);
};

}  // namespace engine
