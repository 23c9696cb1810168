#pragma once

#include <deque>
#include <memory>

#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace Game {

// The game's sound, on an object of its own that survives scene loads: one-shot clips queued and
// started together at the end of each frame's update phase (a clip asked for several times in
// one frame plays once), one looping clip with a fade-out, and a mute switch for both.
// Nothing here throws; after Destroy() every call does nothing.
class AudioManager {
public:
    // A second call warns and keeps the existing manager.
    static void Initialize();
    static AudioManager& Instance();

    void PlayOneShot(std::shared_ptr<engine::AudioClip> audioClip);
    // Plays at once, bypassing the queue.
    void PlayOneShotInternal(std::shared_ptr<engine::AudioClip> audioClip);
    // Starts `audioClip` from the beginning at full volume unless it is already looping without
    // a fade; a running fade is completed first.
    void PlayLoop(std::shared_ptr<engine::AudioClip> audioClip);
    // Fades the loop out over `duration` seconds of game time, or stops it at once for 0 or less.
    // A fade already running goes on unchanged.
    void StopLoop(float duration);
    void SetMute(bool mute);
    void StopAll();
    // Destroys the persistent object; the instance stays, and is inert from then on.
    void Destroy();

    // Run when the application loads: a manager left from an earlier run is destroyed and cleared.
    static void OnRuntimeInitializeOnLoadMethod();

    AudioManager();

private:
    static engine::Task<void> DrainLoop(std::shared_ptr<AudioManager> self, engine::CancellationToken token);
    void Drain();

    static std::shared_ptr<AudioManager> s_instance;

    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::AudioSource> _oneShotSource;
    engine::Ref<engine::AudioSource> _loopSource;
    std::deque<std::shared_ptr<engine::AudioClip>> _oneShotQueue;
    engine::Tween _fadeOutTween;
};

}  // namespace Game
