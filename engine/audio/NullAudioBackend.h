#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

enum class AudioCallKind {
    Play,
    Stop,
    Pause,
    Resume,
    SetVolume,
    Release,
    SetListenerVolume,
    SetListenerPaused,
    StopAll
};

// One call the engine made on the backend, with the frame and real time it came in.
struct AudioBackendCall {
    AudioCallKind Kind;
    AudioVoiceId Voice = 0;                 // 0 for listener calls and StopAll
    std::shared_ptr<const AudioClip> Clip;  // Play only
    AudioVoiceKind VoiceKind = AudioVoiceKind::Source;
    bool Loop = false;
    float Volume = 0.0f;  // Play, SetVolume, SetListenerVolume
    bool Muted = false;   // Play, SetVolume
    float Pitch = 1.0f;
    bool Paused = false;  // SetListenerPaused
    int Frame = 0;
    double Time = 0.0;  // unscaled seconds since start
};

// The default backend: no device, every call recorded, so tests and headless runs can see what
// would have been heard.
class NullAudioBackend : public AudioBackend {
public:
    void Play(AudioVoiceId voice, const AudioVoiceRequest& request) override;
    void Stop(AudioVoiceId voice) override;
    void Pause(AudioVoiceId voice) override;
    void Resume(AudioVoiceId voice) override;
    void SetVolume(AudioVoiceId voice, float volume, bool muted) override;
    void Release(AudioVoiceId voice) override;
    void SetListenerVolume(float volume) override;
    void SetListenerPaused(bool paused) override;
    void StopAll() override;

    const std::vector<AudioBackendCall>& Calls() const { return _calls; }
    std::vector<AudioBackendCall> CallsOf(AudioCallKind kind) const;
    // The Play calls, in order: what was started, at what volume, muted or not, when.
    std::vector<AudioBackendCall> Plays() const { return CallsOf(AudioCallKind::Play); }
    // The last call about `voice`, or nullptr.
    const AudioBackendCall* LastCallFor(AudioVoiceId voice) const;
    // Voices played and since neither stopped, released nor cut by StopAll.
    std::vector<AudioVoiceId> SoundingVoices() const;
    void Clear() { _calls.clear(); }

private:
    AudioBackendCall& Record(AudioCallKind kind, AudioVoiceId voice);
    std::vector<AudioBackendCall> _calls;
};

}  // namespace engine
