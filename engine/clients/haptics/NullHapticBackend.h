#pragma once

#include "engine/clients/haptics/Haptics.h"

namespace engine {

// A desktop has no haptics: unsupported, and every call does nothing.
class NullHapticBackend : public HapticBackend {
public:
    bool IsSupported() override { return false; }
    void SetActive(bool) override {}
    void Play(HapticFeedback) override {}
    void Vibrate(int) override {}
    void StopAll() override {}
};

}  // namespace engine
