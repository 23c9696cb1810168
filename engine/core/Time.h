#pragma once

namespace engine {

// Frame time as the loop sees it. Nothing reads the wall clock: the loop is told each frame's delta.
class Time {
public:
    // This frame's delta, scaled by the time scale.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    // Throws ArgumentOutOfRangeException("value") for a negative scale.
    static void SetTimeScale(float value);
    // Scaled seconds since start.
    static double GameTime();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static int FrameCount();

    // Called by the frame loop at the start of each frame.
    static void Advance(double unscaledDelta);
    // The same deltas at full precision, for delays that add them up.
    static double DeltaTimeExact();
    static double UnscaledDeltaTimeExact();
    static void Reset();
};

}  // namespace engine
