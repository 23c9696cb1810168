/*
 * Forwards haptic calls to one shared backend and keeps the on/off switch on this side. Calls into
 * the backend go through Guarded, which turns an exception into a log entry and a false return.
 * The application-load hook puts both the backend and the switch back to their defaults.
 */
#include "engine/clients/haptics/HapticDevice.h"

#include <exception>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/clients/haptics/NullHapticBackend.h"
#include "engine/core/Application.h"

namespace engine {

namespace {

struct HapticState {
    std::shared_ptr<HapticBackend> Backend = std::make_shared<NullHapticBackend>();
    bool Active = true;
};

// Built on first use, so code running during static initialisation finds it ready.
HapticState& S() {
    static HapticState state;
    return state;
}

template <class F>
bool Guarded(const char* what, F&& call) {
    // This copy keeps the backend alive until the call returns, even if the call itself leads to
    // SetBackend and replaces it.
    auto backend = S().Backend;
    try {
        call(*backend);
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Haptic backend ") + what + " failed: " + ExceptionTypeName(e) + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Haptic backend ") + what + " failed");
    }
    return false;
}

void ResetHaptics() { S() = HapticState{}; }

ENGINE_ON_APPLICATION_LOAD("engine::HapticDevice", ResetHaptics);

}  // namespace

const char* HapticFeedbackName(HapticFeedback kind) {
    switch (kind) {
        case HapticFeedback::None: return "None";
        case HapticFeedback::Selection: return "Selection";
        case HapticFeedback::Success: return "Success";
        case HapticFeedback::Warning: return "Warning";
        case HapticFeedback::Failure: return "Failure";
        case HapticFeedback::LightImpact: return "LightImpact";
        case HapticFeedback::MediumImpact: return "MediumImpact";
        case HapticFeedback::HeavyImpact: return "HeavyImpact";
        case HapticFeedback::RigidImpact: return "RigidImpact";
        case HapticFeedback::SoftImpact: return "SoftImpact";
    }
    // Reached only by a value outside the enumerators, such as one cast from an unknown number.
    return "?";
}

void HapticDevice::SetBackend(std::shared_ptr<HapticBackend> backend) {
    S().Backend = backend ? std::move(backend) : std::make_shared<NullHapticBackend>();
    bool active = S().Active;
    Guarded("SetActive", [active](HapticBackend& b) { b.SetActive(active); });
}

std::shared_ptr<HapticBackend> HapticDevice::Backend() { return S().Backend; }

bool HapticDevice::IsSupported() {
    bool supported = false;
    Guarded("IsSupported", [&supported](HapticBackend& b) { supported = b.IsSupported(); });
    return supported;
}

bool HapticDevice::IsActive() { return S().Active; }

void HapticDevice::SetActive(bool active) {
    // Stored before the backend is told, so the switch holds even when that call fails, and a
    // later SetBackend passes it on.
    S().Active = active;
    Guarded("SetActive", [active](HapticBackend& b) { b.SetActive(active); });
}

void HapticDevice::Play(HapticFeedback kind) {
    // Support is asked last, so while switched off the backend is not called at all.
    if (kind == HapticFeedback::None || !S().Active || !IsSupported()) return;
    Guarded("Play", [kind](HapticBackend& b) { b.Play(kind); });
}

void HapticDevice::Vibrate(int milliseconds) {
    if (milliseconds <= 0 || !S().Active || !IsSupported()) return;
    Guarded("Vibrate", [milliseconds](HapticBackend& b) { b.Vibrate(milliseconds); });
}

void HapticDevice::StopAll() {
    // Not held back by the switch, so a haptic started before switching off can still be stopped.
    Guarded("StopAll", [](HapticBackend& b) { b.StopAll(); });
}

}  // namespace engine
