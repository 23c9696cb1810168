#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// One sound the engine started: a source's own clip, or one of its one-shots. Ids are unique for
// the life of the process (never reused, not even after an engine reset).
using AudioVoiceId = std::uint64_t;

enum class AudioVoiceKind {
    Source,   // an AudioSource's own clip: one at a time per source, replaced by the next Play
    OneShot,  // PlayOneShot: overlaps with the source's clip and with other one-shots
};

struct AudioVoiceRequest {
    std::shared_ptr<const AudioClip> Clip;  // never null
    AudioVoiceKind Kind = AudioVoiceKind::Source;
    // Repeats until stopped (the looping player; a backend may keep it on a reserved channel).
    // Always false for one-shots.
    bool Loop = false;
    // The source's volume (times the one-shot's scale), 0..1. Kept as set while muted.
    float Volume = 1.0f;
    // Heard at zero while muted; unmuting restores Volume.
    bool Muted = false;
    // Playback speed, fixed for the voice's life (1 = as recorded).
    float Pitch = 1.0f;

    float EffectiveVolume() const { return Muted ? 0.0f : Volume; }
};

// What the engine asks of a sound device. The engine decides when a voice ends (a non-looping
// clip ends once its length has passed in the frame loop's real time), so a backend needs no
// callbacks into the engine. Calls come from the main thread only. A call that throws is caught
// and logged by the engine; the sound is then lost but the game goes on.
// The listener's volume and pause are global: they are not folded into a voice's Volume.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts `voice` at the beginning of its clip.
    virtual void Play(AudioVoiceId voice, const AudioVoiceRequest& request) = 0;
    // Cuts `voice` at once (Stop on its source, a replaced clip, a destroyed source).
    virtual void Stop(AudioVoiceId voice) = 0;
    virtual void Pause(AudioVoiceId voice) = 0;
    virtual void Resume(AudioVoiceId voice) = 0;
    // A change of the source's volume or mute flag while the voice plays (fades, the sound switch).
    virtual void SetVolume(AudioVoiceId voice, float volume, bool muted) = 0;
    // The engine counts `voice` as finished: its clip's length has passed. The backend may let
    // what is still buffered ring out; it only forgets the voice.
    virtual void Release(AudioVoiceId voice) = 0;

    // AudioListener: a factor on every voice, and a pause that holds every voice.
    virtual void SetListenerVolume(float volume) = 0;
    virtual void SetListenerPaused(bool paused) = 0;
    // Cuts every voice (engine reset, a backend being replaced).
    virtual void StopAll() = 0;
};

}  // namespace engine
