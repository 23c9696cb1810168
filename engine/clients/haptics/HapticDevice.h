#pragma once

#include <memory>

#include "engine/clients/haptics/Haptics.h"

namespace engine {

// The device's haptics, through a settable backend (NullHapticBackend by default and after
// ResetEngineState). Nothing here throws: a failing backend call is logged and skipped, so a
// broken platform can never stop the caller's loop.
//
// While switched off, or on a device without support, Play and Vibrate reach nothing; nothing is
// kept for later either.
class HapticDevice {
public:
    // nullptr restores a NullHapticBackend. The new backend is told the current on/off state.
    static void SetBackend(std::shared_ptr<HapticBackend> backend);
    static std::shared_ptr<HapticBackend> Backend();

    // False when the backend says so or fails to answer.
    static bool IsSupported();
    // On by default.
    static bool IsActive();
    static void SetActive(bool active);
    // None plays nothing.
    static void Play(HapticFeedback kind);
    // Zero or negative plays nothing.
    static void Vibrate(int milliseconds);
    static void StopAll();
};

}  // namespace engine
