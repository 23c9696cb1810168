/*
 * Appends each call from the engine to one ordered log instead of making sound. Every override
 * goes through Record, which stamps the frame and unscaled time, and then fills in the fields that
 * call carries. The queries keep no state of their own: they scan or replay the log, so after
 * Clear they know nothing of earlier voices.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

AudioBackendCall& NullAudioBackend::Record(AudioCallKind kind, AudioVoiceId voice) {
    AudioBackendCall call;
    call.Kind = kind;
    call.Voice = voice;
    call.Frame = Time::FrameCount();
    call.Time = Time::UnscaledTime();
    _calls.push_back(std::move(call));
    // The reference points into the vector and is good only until the next Record or Clear, so
    // callers fill in their fields at once.
    return _calls.back();
}

void NullAudioBackend::Play(AudioVoiceId voice, const AudioVoiceRequest& request) {
    auto& call = Record(AudioCallKind::Play, voice);
    call.Clip = request.Clip;
    call.VoiceKind = request.Kind;
    call.Loop = request.Loop;
    call.Volume = request.Volume;
    call.Muted = request.Muted;
    call.Pitch = request.Pitch;
}

// The id and the stamp are all there is to log here; the other fields keep their defaults.
void NullAudioBackend::Stop(AudioVoiceId voice) { Record(AudioCallKind::Stop, voice); }
void NullAudioBackend::Pause(AudioVoiceId voice) { Record(AudioCallKind::Pause, voice); }
void NullAudioBackend::Resume(AudioVoiceId voice) { Record(AudioCallKind::Resume, voice); }

void NullAudioBackend::SetVolume(AudioVoiceId voice, float volume, bool muted) {
    auto& call = Record(AudioCallKind::SetVolume, voice);
    call.Volume = volume;
    call.Muted = muted;
}

void NullAudioBackend::Release(AudioVoiceId voice) { Record(AudioCallKind::Release, voice); }

// Voice 0 marks a call that concerns no single voice.
void NullAudioBackend::SetListenerVolume(float volume) { Record(AudioCallKind::SetListenerVolume, 0).Volume = volume; }
void NullAudioBackend::SetListenerPaused(bool paused) { Record(AudioCallKind::SetListenerPaused, 0).Paused = paused; }
void NullAudioBackend::StopAll() { Record(AudioCallKind::StopAll, 0); }

std::vector<AudioBackendCall> NullAudioBackend::CallsOf(AudioCallKind kind) const {
    std::vector<AudioBackendCall> found;
    for (const auto& call : _calls)
        if (call.Kind == kind) found.push_back(call);
    return found;
}

// Searches from the newest call back. The pointer refers to an entry in the log, so the next
// recorded call or Clear can leave it dangling. A StopAll is logged under voice 0 and does not
// show up as the last call for the voices it cut.
const AudioBackendCall* NullAudioBackend::LastCallFor(AudioVoiceId voice) const {
    for (auto it = _calls.rbegin(); it != _calls.rend(); ++it)
        if (it->Voice == voice) return &*it;
    return nullptr;
}

// Replays the log from the start, so the result is in the order of the Play calls. Pause and mute
// don't remove a voice: Play 1, Play 2, Pause 1, Stop 2 leaves voice 1.
std::vector<AudioVoiceId> NullAudioBackend::SoundingVoices() const {
    std::vector<AudioVoiceId> sounding;
    for (const auto& call : _calls) {
        switch (call.Kind) {
            case AudioCallKind::Play: sounding.push_back(call.Voice); break;
            case AudioCallKind::Stop:
            case AudioCallKind::Release: std::erase(sounding, call.Voice); break;
            case AudioCallKind::StopAll: sounding.clear(); break;
            default: break;
        }
    }
    return sounding;
}

}  // namespace engine
