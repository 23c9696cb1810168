#pragma once

#include <vector>

#include "engine/clients/haptics/Haptics.h"

namespace engine {

enum class HapticCallKind { SetActive, Play, Vibrate, StopAll };

struct HapticCall {
    HapticCallKind Kind;
    HapticFeedback Feedback = HapticFeedback::None;  // Play
    int Milliseconds = 0;                            // Vibrate
    bool Active = false;                             // SetActive
    int Frame = 0;
    double GameTime = 0.0;
};

// A supported device that keeps every call, for tests. It can be told to fail, to check that a
// broken platform leaves the caller running.
class RecordingHapticBackend : public HapticBackend {
public:
    bool IsSupported() override;
    void SetActive(bool active) override;
    void Play(HapticFeedback kind) override;
    void Vibrate(int milliseconds) override;
    void StopAll() override;

    void SetSupported(bool supported) { _supported = supported; }
    // Every call but IsSupported throws after being recorded, until switched back.
    void SetFailing(bool failing) { _failing = failing; }

    const std::vector<HapticCall>& Calls() const { return _calls; }
    // The kinds played, in order.
    std::vector<HapticFeedback> Played() const;
    void Clear() { _calls.clear(); }

private:
    HapticCall& Record(HapticCallKind kind);
    void FailIfAsked();

    std::vector<HapticCall> _calls;
    bool _supported = true;
    bool _failing = false;
};

}  // namespace engine
