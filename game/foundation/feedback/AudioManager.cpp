/*
 * Plays one-shot sounds and one looping track through two audio sources on an object that outlives
 * scene changes. One-shot requests only enter a queue, which a coroutine empties once per frame,
 * while loop calls act on their source directly. The shared instance is built on first use and
 * torn down by the application load hook. A fade started by StopLoop is remembered, so that a
 * later PlayLoop can end it first.
 */
#include "game/foundation/feedback/AudioManager.h"

#include <algorithm>

#include "engine/async/FrameWaits.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/core/Logging.h"

namespace Game {

std::shared_ptr<AudioManager> AudioManager::s_instance;

ENGINE_ON_APPLICATION_LOAD("Game::AudioManager", [] { AudioManager::OnRuntimeInitializeOnLoadMethod(); });

void AudioManager::Initialize() {
    if (s_instance) {
        Logging::Warning("Audio Manager is already initialized");
        return;
    }
    s_instance = std::make_shared<AudioManager>();
    // The coroutine holds its own shared pointer to the manager, so clearing s_instance alone
    // would not free it; destroying the object cancels the token and lets the loop end.
    DrainLoop(s_instance, s_instance->_gameObject->GetCancellationTokenOnDestroy()).Forget();
}

AudioManager& AudioManager::Instance() {
    if (!s_instance) Initialize();
    return *s_instance;
}

AudioManager::AudioManager() {
    engine::GameObject* object = engine::GameObject::Create("~AudioManager");
    engine::SceneManager::DontDestroyOnLoad(object);
    auto* loop = object->AddComponent<engine::AudioSource>();
    loop->SetLoop(true);
    loop->SetPlayOnAwake(false);
    auto* oneShot = object->AddComponent<engine::AudioSource>();
    oneShot->SetPlayOnAwake(false);
    oneShot->SetLoop(false);
    object->AddComponent<engine::AudioListener>();
    _gameObject = object;
    _loopSource = loop;
    _oneShotSource = oneShot;
}

// Drops an instance left from before the load; the next Instance() call builds a new one with an
// empty queue.
void AudioManager::OnRuntimeInitializeOnLoadMethod() {
    if (!s_instance) return;
    s_instance->Destroy();
    s_instance.reset();
}

engine::Task<void> AudioManager::DrainLoop(std::shared_ptr<AudioManager> self, engine::CancellationToken token) {
    // Ends quietly when the persistent object goes; clips still queued are not played.
    try {
        co_await engine::NextFrame(token);
        while (!token.IsCancellationRequested()) {
            // After every object's LateUpdate of this frame, so all of the frame's requests are in.
            co_await engine::Yield(engine::PlayerLoopTiming::LateUpdate, token);
            self->Drain();
        }
    } catch (const engine::OperationCanceledException&) {
    }
}

void AudioManager::Drain() {
    while (!_oneShotQueue.empty()) {
        auto clip = std::move(_oneShotQueue.front());
        _oneShotQueue.pop_front();
        PlayOneShotInternal(std::move(clip));
    }
}

void AudioManager::PlayOneShot(std::shared_ptr<engine::AudioClip> audioClip) {
    // A clip already waiting is not queued again, so requests A, B, A within one frame play A and
    // B once each, rather than A doubled in loudness. After the drain the same clip can be queued
    // anew.
    if (std::find(_oneShotQueue.begin(), _oneShotQueue.end(), audioClip) != _oneShotQueue.end()) return;
    _oneShotQueue.push_back(std::move(audioClip));
}

void AudioManager::PlayOneShotInternal(std::shared_ptr<engine::AudioClip> audioClip) {
    // A null clip can get into the queue and is dropped here.
    if (auto* source = _oneShotSource.Get(); source && audioClip) source->PlayOneShot(std::move(audioClip));
}

void AudioManager::PlayLoop(std::shared_ptr<engine::AudioClip> audioClip) {
    // Ends a fade still under way before the new loop starts; left running, it would go on
    // lowering the new clip's volume and then stop it.
    if (_fadeOutTween.IsValid()) {
        _fadeOutTween.Complete();
        _fadeOutTween = engine::Tween();
    }
    auto* source = _loopSource.Get();
    if (!source) return;
    // Asking for the track that is already playing lets it go on without a restart.
    if (source->IsPlaying() && source->Clip() == audioClip) return;
    // A fade leaves the source's volume lowered, down to 0 when it ran to its end.
    source->SetVolume(1.0f);
    source->SetClip(std::move(audioClip));
    source->Play();
}

void AudioManager::StopLoop(float duration) {
    auto* source = _loopSource.Get();
    if (!source || !source->IsPlaying()) return;
    // Tested before the running fade, so a call with zero duration cuts the sound at once even in
    // the middle of one.
    if (duration <= 0) {
        source->Stop();
        return;
    }
    // The first fade wins: StopLoop(2) followed by StopLoop(0.5) still takes the full 2.
    if (_fadeOutTween.IsPlaying()) return;
    // The callbacks capture this handle instead of the manager, and test it on each call because
    // the source may be gone by then.
    engine::Ref<engine::AudioSource> handle = _loopSource;
    _fadeOutTween = engine::Tweens::To<float>([handle] { return handle ? handle->Volume() : 0.0f; },
                                              [handle](float volume) {
                                                  if (handle) handle->SetVolume(volume);
                                              },
                                              0.0f, duration)
                        .SetLink(_gameObject.Get())
                        .OnComplete([handle] {
                            if (handle) handle->Stop();
                        });
}

void AudioManager::SetMute(bool mute) {
    if (auto* source = _oneShotSource.Get()) source->SetMute(mute);
    if (auto* source = _loopSource.Get()) source->SetMute(mute);
}

void AudioManager::StopAll() {
    if (auto* source = _oneShotSource.Get()) source->Stop();
    if (auto* source = _loopSource.Get()) source->Stop();
}

void AudioManager::Destroy() {
    // Both sources go with the object, which is why the methods above test their handles before
    // use.
    if (auto* object = _gameObject.Get()) engine::Object::DestroyImmediate(object);
    _gameObject.Reset();
}

}  // namespace Game
