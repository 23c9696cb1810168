/*
 * Turns the settings of a source into voice requests and steers the resulting voices by id through
 * AudioVoices. The clip's own voice sits in one id, where 0 means none, while one-shots live in a
 * list with their scales. Voices can end by themselves, so the list is pruned before it is used to
 * steer or count them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioVoices.h"
#include "engine/base/Log.h"

namespace engine {

// The voice id and the one-shot list are left out on purpose: with them, stopping the copy would
// also stop the original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      _clip(other._clip),
      _loop(other._loop),
      _volume(other._volume),
      _mute(other._mute),
      _pitch(other._pitch),
      _playOnAwake(other._playOnAwake) {}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the clip already held must not cut it off, so this returns before the stop below.
    if (clip == _clip) return;
    if (_voice != 0) {
        AudioVoices::Stop(_voice);
        _voice = 0;
    }
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    AudioVoices::SetVolume(_voice, _volume, _mute);
    PruneOneShots();
    // Each shot is worked out again from its stored scale: volume 0.5 with scale 1.5 gives 0.75,
    // and volume 1 gives 1.5, clamped to 1.
    for (const auto& shot : _oneShots)
        AudioVoices::SetVolume(shot.Voice, std::clamp(_volume * shot.Scale, 0.0f, 1.0f), _mute);
}

void AudioSource::SetMute(bool mute) {
    if (mute == _mute) return;
    _mute = mute;
    // Sends the unchanged volume again, because mute travels with it to the clip's voice and every
    // one-shot.
    SetVolume(_volume);
}

void AudioSource::Play() {
    if (!_clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    // Only one id is kept, so the old voice has to stop before its id is overwritten; after that
    // nothing here could reach it.
    if (_voice != 0) AudioVoices::Stop(_voice);
    AudioVoiceRequest request;
    request.Clip = _clip;
    request.Kind = AudioVoiceKind::Source;
    request.Loop = _loop;
    request.Volume = _volume;
    request.Muted = _mute;
    request.Pitch = _pitch;
    _voice = AudioVoices::Start(request);
}

void AudioSource::Stop() {
    if (_voice != 0) {
        AudioVoices::Stop(_voice);
        _voice = 0;
    }
    for (const auto& shot : _oneShots) AudioVoices::Stop(shot.Voice);
    _oneShots.clear();
}

void AudioSource::Pause() {
    AudioVoices::Pause(_voice);
    PruneOneShots();
    for (const auto& shot : _oneShots) AudioVoices::Pause(shot.Voice);
}

void AudioSource::UnPause() {
    AudioVoices::Resume(_voice);
    PruneOneShots();
    for (const auto& shot : _oneShots) AudioVoices::Resume(shot.Voice);
}

bool AudioSource::IsPlaying() const {
    // The id stays nonzero after a clip runs out, so the voice itself has to be asked.
    return _voice != 0 && AudioVoices::IsActive(_voice) && !AudioVoices::IsPaused(_voice);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("PlayOneShot was called with a null audio clip");
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    PruneOneShots();
    AudioVoiceRequest request;
    request.Clip = std::move(clip);
    request.Kind = AudioVoiceKind::OneShot;
    request.Volume = std::clamp(_volume * volumeScale, 0.0f, 1.0f);
    request.Muted = _mute;
    request.Pitch = _pitch;
    // The scale is stored unclamped, so a later SetVolume can apply it in full: scale 2 at volume
    // 0.25 starts at 0.5 and reaches 1 at volume 0.5.
    _oneShots.push_back({AudioVoices::Start(request), volumeScale});
}

int AudioSource::PlayingOneShotCount() const {
    PruneOneShots();
    return static_cast<int>(_oneShots.size());
}

void AudioSource::PruneOneShots() const {
    // Paused voices count as active and stay listed, so UnPause can still find them.
    std::erase_if(_oneShots, [](const OneShot& shot) { return !AudioVoices::IsActive(shot.Voice); });
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

// After an OnDisable this finds no id and an empty list, so the second Stop does nothing.
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
