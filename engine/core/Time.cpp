/*
 * Keeps a scaled game clock and an unscaled clock, both moved only by Advance, so every read
 * between two calls gives the same values.
 */
#include "engine/core/Time.h"

#include "engine/base/Exceptions.h"

namespace engine {

namespace {
struct TimeState {
    double Delta = 0;
    double UnscaledDelta = 0;
    float Scale = 1;
    double Game = 0;
    double Unscaled = 0;
    int Frames = 0;
};
TimeState s_time;
}  // namespace

float Time::DeltaTime() { return static_cast<float>(s_time.Delta); }
float Time::UnscaledDeltaTime() { return static_cast<float>(s_time.UnscaledDelta); }
double Time::DeltaTimeExact() { return s_time.Delta; }
double Time::UnscaledDeltaTimeExact() { return s_time.UnscaledDelta; }
float Time::TimeScale() { return s_time.Scale; }

void Time::SetTimeScale(float value) {
    // Zero is allowed and stops the game clock while the unscaled one runs on.
    if (value < 0) throw ArgumentOutOfRangeException("value");
    s_time.Scale = value;
}

double Time::GameTime() { return s_time.Game; }
double Time::UnscaledTime() { return s_time.Unscaled; }
double Time::RealtimeSinceStartup() { return s_time.Unscaled; }
int Time::FrameCount() { return s_time.Frames; }

void Time::Advance(double unscaledDelta) {
    s_time.UnscaledDelta = unscaledDelta;
    // The scale applies from the next Advance: 0.02 at scale 0.5 adds 0.01 to `Game` and 0.02 to
    // `Unscaled`.
    s_time.Delta = unscaledDelta * s_time.Scale;
    s_time.Game += s_time.Delta;
    s_time.Unscaled += unscaledDelta;
    s_time.Frames++;
}

void Time::Reset() { s_time = TimeState{}; }

}  // namespace engine
