/*
 * Appends one entry for each recorded call, stamped with frame and game time, then throws if
 * failure is switched on. Record has to come before FailIfAsked, or a failing call would leave no
 * trace.
 */
#include "engine/clients/haptics/RecordingHapticBackend.h"

#include "engine/base/Exceptions.h"
#include "engine/core/Time.h"

namespace engine {

// The reference points into the vector and is good only until the next call is recorded; callers
// fill their one field at once.
HapticCall& RecordingHapticBackend::Record(HapticCallKind kind) {
    HapticCall call{kind};
    call.Frame = Time::FrameCount();
    call.GameTime = Time::GameTime();
    _calls.push_back(call);
    return _calls.back();
}

void RecordingHapticBackend::FailIfAsked() {
    if (_failing) throw InvalidOperationException("haptics platform failed");
}

// Leaves no entry, so the support check HapticDevice makes before Play does not show up in Calls.
bool RecordingHapticBackend::IsSupported() { return _supported; }

void RecordingHapticBackend::SetActive(bool active) {
    Record(HapticCallKind::SetActive).Active = active;
    FailIfAsked();
}

void RecordingHapticBackend::Play(HapticFeedback kind) {
    Record(HapticCallKind::Play).Feedback = kind;
    FailIfAsked();
}

void RecordingHapticBackend::Vibrate(int milliseconds) {
    Record(HapticCallKind::Vibrate).Milliseconds = milliseconds;
    FailIfAsked();
}

void RecordingHapticBackend::StopAll() {
    Record(HapticCallKind::StopAll);
    FailIfAsked();
}

std::vector<HapticFeedback> RecordingHapticBackend::Played() const {
    std::vector<HapticFeedback> played;
    for (const auto& call : _calls)
        if (call.Kind == HapticCallKind::Play) played.push_back(call.Feedback);
    return played;
}

}  // namespace engine
