/*
 * Adds up frame times while a particle burst plays and stops it once the delay is reached.
 */
#include "game/play/presentation/ParticleAutoStopper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Game {

void ParticleAutoStopper::Awake() {
    _particleSystem =
        engine::Ref<engine::ParticleBurst>(GetGameObject()->GetComponentInChildren<engine::ParticleBurst>(true));
}

void ParticleAutoStopper::Update() {
    auto* particles = _particleSystem.Get();
    if (_isStopped || !particles || !particles->IsPlaying()) return;
    _elapsedTime += engine::Time::DeltaTime();
    // With a delay of 3 and frames of 0.4 seconds, the stop comes on the eighth playing frame, at
    // 3.2.
    if (_elapsedTime >= _stopDelay) {
        particles->Stop(false);
        _isStopped = true;
    }
}

}  // namespace Game
