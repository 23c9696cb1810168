#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine::sdl {

// Sound through SDL2_mixer: each voice plays on a mixer channel; a clip is decoded from its file
// bytes (WAV, OGG) the first time it plays and kept while the clip lives. SDL_mixer cannot change
// the speed of a sound, so Pitch is ignored. Clips without file bytes play nothing.
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the audio device (`driver`: an SDL audio driver name, empty for SDL's choice).
    // Throws engine::Exception when there is no device.
    explicit SdlAudioBackend(const std::string& driver = {});
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Play(AudioVoiceId voice, const AudioVoiceRequest& request) override;
    void Stop(AudioVoiceId voice) override;
    void Pause(AudioVoiceId voice) override;
    void Resume(AudioVoiceId voice) override;
    void SetVolume(AudioVoiceId voice, float volume, bool muted) override;
    void Release(AudioVoiceId voice) override;
    void SetListenerVolume(float volume) override;
    void SetListenerPaused(bool paused) override;
    void StopAll() override;

    // The mixer is sounding this voice now.
    bool IsVoicePlaying(AudioVoiceId voice) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine::sdl
