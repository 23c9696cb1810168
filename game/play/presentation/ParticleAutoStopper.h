#pragma once

#include "engine/core/Component.h"
#include "engine/render/ParticleBurst.h"

namespace Game {

// Ends an effect's emission a fixed time after it starts playing; the particles in flight
// finish on their own. Counts only while the effect plays, and acts once.
class ParticleAutoStopper : public engine::Component {
public:
    ENGINE_CLONEABLE(ParticleAutoStopper)

    float StopDelay() const { return _stopDelay; }
    void SetStopDelay(float seconds) { _stopDelay = seconds; }
    bool IsStopped() const { return _isStopped; }

protected:
    void Awake() override;
    void Update() override;

private:
    float _stopDelay = 3.0f;
    engine::Ref<engine::ParticleBurst> _particleSystem;
    float _elapsedTime = 0.0f;
    bool _isStopped = false;
};

}  // namespace Game
