#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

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

// Opens the audio device on a thread of its own, beside the rest of the start-up: the device
// can take a tenth of a second to open, and longer on a machine where it then fails. Start it
// once the window (SDL's video and events) is up. The game plays silently until HandOver
// (called on the main thread each frame) has given the opened device to engine::Audio, or has
// logged why there is none. Destroy it before SDL shuts down: it waits for the opening.
class SdlAudioOpening {
public:
    explicit SdlAudioOpening(std::string driver = {});
    ~SdlAudioOpening();
    SdlAudioOpening(const SdlAudioOpening&) = delete;
    SdlAudioOpening& operator=(const SdlAudioOpening&) = delete;

    // Once the opening has ended: the device goes to engine::Audio (or the warning to the log),
    // once. True from then on.
    bool HandOver();

private:
    void Open(const std::string& driver);

    std::mutex _mutex;
    bool _ended = false;
    bool _handedOver = false;
    std::shared_ptr<SdlAudioBackend> _backend;
    std::string _error;
    std::thread _thread;
};

}  // namespace engine::sdl
