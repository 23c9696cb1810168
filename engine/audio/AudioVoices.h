#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

// The engine's side of every voice: what AudioSource uses to start, steer and ask about them.
// A voice's time runs on the frame loop's unscaled delta, from the frame after it starts, and
// halts while the voice or the listener is paused. Backend failures are logged, never thrown.
class AudioVoices {
public:
    static AudioVoiceId Start(const AudioVoiceRequest& request);
    // Unknown or finished voices are ignored.
    static void Stop(AudioVoiceId voice);
    static void Pause(AudioVoiceId voice);
    static void Resume(AudioVoiceId voice);
    static void SetVolume(AudioVoiceId voice, float volume, bool muted);
    // Started and neither stopped nor past its length (paused voices count).
    static bool IsActive(AudioVoiceId voice);
    static bool IsPaused(AudioVoiceId voice);

    static void SetListenerVolume(float volume);
    static float ListenerVolume();
    static void SetListenerPaused(bool paused);
    static bool ListenerPaused();
};

}  // namespace engine
