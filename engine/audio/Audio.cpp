#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/audio/AudioVoices.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct Voice {
    double Duration;  // seconds of playback until it ends by itself; infinite for loops
    double Elapsed = 0.0;
    bool Paused = false;
};

struct AudioState {
    std::shared_ptr<AudioBackend> Backend = std::make_shared<NullAudioBackend>();
    std::map<AudioVoiceId, Voice> Voices;
    float ListenerVolume = 1.0f;
    bool ListenerPaused = false;
    int SystemId = 0;
};

AudioState& S() {
    static AudioState state;
    return state;
}

// Ids outlive engine resets so a backend never sees one id mean two voices.
AudioVoiceId s_nextVoice = 1;

// A sound failing must never take the frame loop or the caller down with it.
template <class F>
void CallBackend(const char* what, F&& call) {
    auto backend = S().Backend;
    try {
        call(*backend);
    } catch (const std::exception& e) {
        Log::Error(std::string("Audio backend ") + what + " failed: " + ExceptionTypeName(e) + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Audio backend ") + what + " failed");
    }
}

// Clip lengths are floats and elapsed time a sum of frame deltas: a microsecond of slack keeps a
// 0.3 s clip from running one frame over at 0.05 s steps.
constexpr double EndTolerance = 1e-6;

void AdvanceVoices() {
    auto& s = S();
    if (s.ListenerPaused) return;
    double dt = Time::UnscaledDeltaTimeExact();
    std::vector<AudioVoiceId> ended;
    for (auto& [id, voice] : s.Voices) {
        if (voice.Paused) continue;
        voice.Elapsed += dt;
        if (voice.Elapsed >= voice.Duration - EndTolerance) ended.push_back(id);
    }
    for (AudioVoiceId id : ended) {
        s.Voices.erase(id);
        CallBackend("Release", [id](AudioBackend& b) { b.Release(id); });
    }
}

void ResetAudio() {
    auto& s = S();
    CallBackend("StopAll", [](AudioBackend& b) { b.StopAll(); });
    Audio::Uninstall();
    s.Voices.clear();
    s.Backend = std::make_shared<NullAudioBackend>();
    s.ListenerVolume = 1.0f;
    s.ListenerPaused = false;
}

ENGINE_ON_APPLICATION_LOAD("engine::Audio", ResetAudio);

}  // namespace

void Audio::Install() {
    AudioClip::RegisterLoader();
    auto& s = S();
    if (s.SystemId != 0) return;
    s.SystemId = PlayerLoop::AddSystem(PlayerLoopPhase::Input, "Audio voices", AdvanceVoices);
}

void Audio::Uninstall() {
    auto& s = S();
    if (s.SystemId == 0) return;
    PlayerLoop::RemoveSystem(s.SystemId);
    s.SystemId = 0;
}

void Audio::SetBackend(std::shared_ptr<AudioBackend> backend) {
    Install();
    auto& s = S();
    CallBackend("StopAll", [](AudioBackend& b) { b.StopAll(); });
    s.Voices.clear();
    s.Backend = backend ? std::move(backend) : std::make_shared<NullAudioBackend>();
    float volume = s.ListenerVolume;
    bool paused = s.ListenerPaused;
    CallBackend("SetListenerVolume", [volume](AudioBackend& b) { b.SetListenerVolume(volume); });
    CallBackend("SetListenerPaused", [paused](AudioBackend& b) { b.SetListenerPaused(paused); });
}

std::shared_ptr<AudioBackend> Audio::GetBackend() { return S().Backend; }

int Audio::ActiveVoiceCount() { return static_cast<int>(S().Voices.size()); }

AudioVoiceId AudioVoices::Start(const AudioVoiceRequest& request) {
    Audio::Install();
    AudioVoiceId id = s_nextVoice++;
    double duration = std::numeric_limits<double>::infinity();
    // Pitch 0 holds the clip still, so it never reaches its end.
    if (!request.Loop && request.Pitch != 0.0f)
        duration = static_cast<double>(request.Clip->Length()) / std::fabs(static_cast<double>(request.Pitch));
    S().Voices[id] = Voice{duration};
    CallBackend("Play", [id, &request](AudioBackend& b) { b.Play(id, request); });
    return id;
}

void AudioVoices::Stop(AudioVoiceId voice) {
    if (S().Voices.erase(voice) == 0) return;
    CallBackend("Stop", [voice](AudioBackend& b) { b.Stop(voice); });
}

void AudioVoices::Pause(AudioVoiceId voice) {
    auto it = S().Voices.find(voice);
    if (it == S().Voices.end() || it->second.Paused) return;
    it->second.Paused = true;
    CallBackend("Pause", [voice](AudioBackend& b) { b.Pause(voice); });
}

void AudioVoices::Resume(AudioVoiceId voice) {
    auto it = S().Voices.find(voice);
    if (it == S().Voices.end() || !it->second.Paused) return;
    it->second.Paused = false;
    CallBackend("Resume", [voice](AudioBackend& b) { b.Resume(voice); });
}

void AudioVoices::SetVolume(AudioVoiceId voice, float volume, bool muted) {
    if (!S().Voices.contains(voice)) return;
    CallBackend("SetVolume", [=](AudioBackend& b) { b.SetVolume(voice, volume, muted); });
}

bool AudioVoices::IsActive(AudioVoiceId voice) { return S().Voices.contains(voice); }

bool AudioVoices::IsPaused(AudioVoiceId voice) {
    auto it = S().Voices.find(voice);
    return it != S().Voices.end() && it->second.Paused;
}

void AudioVoices::SetListenerVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    S().ListenerVolume = volume;
    CallBackend("SetListenerVolume", [volume](AudioBackend& b) { b.SetListenerVolume(volume); });
}

float AudioVoices::ListenerVolume() { return S().ListenerVolume; }

void AudioVoices::SetListenerPaused(bool paused) {
    if (S().ListenerPaused == paused) return;
    S().ListenerPaused = paused;
    CallBackend("SetListenerPaused", [paused](AudioBackend& b) { b.SetListenerPaused(paused); });
}

bool AudioVoices::ListenerPaused() { return S().ListenerPaused; }

}  // namespace engine
