#pragma once

#include <functional>
#include <map>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/clients/haptics/Haptics.h"

namespace Game {

ENGINE_ENUM_VALUES(HapticType, int, (None, 0), (Selection, 1), (Success, 2), (Warning, 3), (Failure, 4),
                   (LightImpact, 5), (MediumImpact, 6), (HeavyImpact, 7), (RigidImpact, 8), (SoftImpact, 9))

// Haptic feedback by kind, at most one per 0.1 s of game time, the latest request winning. Requests
// only fill a single pending slot; a loop on the frame loop plays it at the end of the frame (or
// when the pause after the previous haptic ends).
class VibrationManager {
public:
    static const std::map<HapticType, engine::HapticFeedback>& TypeMap();
    static engine::TimeSpan Interval();

    // Throws ArgumentOutOfRangeException("type") for None; the pending request stays as it was.
    static void Haptic(HapticType type);
    static void SetHapticsActive(bool status);

    static bool HapticsSupported();
    static void SetDebugMode(bool log);
    static bool Android();
    static bool iOS();
    static void Vibrate();
    static void StopAllHaptics();

private:
    static void EnsureStarted();
    static void RegisterHapticAction(HapticType type, std::function<void()> hapticAction);
    static engine::Task<void> HapticLoop();
};

}  // namespace Game
