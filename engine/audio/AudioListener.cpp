/*
 * Passes the global volume and pause straight to AudioVoices and keeps no copy here, so every
 * listener shares one state.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioVoices.h"

namespace engine {

float AudioListener::Volume() { return AudioVoices::ListenerVolume(); }
void AudioListener::SetVolume(float volume) { AudioVoices::SetListenerVolume(volume); }
bool AudioListener::IsPaused() { return AudioVoices::ListenerPaused(); }
void AudioListener::SetPause(bool paused) { AudioVoices::SetListenerPaused(paused); }

}  // namespace engine
