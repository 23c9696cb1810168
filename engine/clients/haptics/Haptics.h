#pragma once

namespace engine {

// The feedback kinds a phone's haptics can play. Values are stable: settings keep them.
enum class HapticFeedback {
    None = 0,
    Selection = 1,
    Success = 2,
    Warning = 3,
    Failure = 4,
    LightImpact = 5,
    MediumImpact = 6,
    HeavyImpact = 7,
    RigidImpact = 8,
    SoftImpact = 9,
};

const char* HapticFeedbackName(HapticFeedback kind);

// What a haptics platform implements. HapticDevice calls it on the main thread; a call that
// throws is caught and logged there, but a backend should not throw in the first place.
class HapticBackend {
public:
    virtual ~HapticBackend() = default;
    virtual bool IsSupported() = 0;
    // The platform's own on/off switch.
    virtual void SetActive(bool active) = 0;
    // Never None.
    virtual void Play(HapticFeedback kind) = 0;
    // One plain vibration; milliseconds > 0.
    virtual void Vibrate(int milliseconds) = 0;
    // Stops every running haptic (no game-controller rumble: there is none).
    virtual void StopAll() = 0;
};

}  // namespace engine
