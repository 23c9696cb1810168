#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// A player on a game object: its own clip (looping or not) plus any number of overlapping
// one-shots. Volume and mute are apart: muting keeps the volume, so a fade and the sound switch
// never fight. A non-looping clip ends by itself once its length has passed in the frame loop's
// real time. Loop and pitch apply from the next Play. Disabling or destroying the source stops it.
class AudioSource : public Component {
public:
    ENGINE_CLONEABLE(AudioSource)

    AudioSource() = default;
    // A copy carries the settings, not what is playing.
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // Another clip stops what the source is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    // Clamped to 0..1; reaches whatever is playing, one-shots included (each keeps its scale).
    void SetVolume(float volume);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    // Play when the source becomes enabled and active. Off by default.
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

    // Starts the clip from the beginning, replacing the source's own clip if it plays; one-shots
    // go on. Nothing without a clip; a warning on a disabled or inactive source.
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Holds the clip and the one-shots where they are; their time does not run.
    void Pause();
    void UnPause();
    // The source's own clip is sounding: played, not stopped, not paused, not past its end.
    bool IsPlaying() const;
    // Plays `clip` over whatever sounds, at Volume() * volumeScale; each one ends by itself.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // One-shots of this source still sounding.
    int PlayingOneShotCount() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        AudioVoiceId Voice;
        float Scale;
    };
    void PruneOneShots() const;

    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.0f;
    bool _mute = false;
    float _pitch = 1.0f;
    bool _playOnAwake = false;
    AudioVoiceId _voice = 0;  // 0: nothing of its own started
    mutable std::vector<OneShot> _oneShots;
};

}  // namespace engine
