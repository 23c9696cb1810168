/*
 * Switches a ribbon and a particle burst on the same object on and off together; either may be
 * absent.
 */
#include "game/play/presentation/PieceTrail.h"

#include "engine/core/GameObject.h"

namespace Game {

void PieceTrail::Awake() {
    // Both are looked up just once, so they must be on the object before Awake runs; BuildTrail
    // adds PieceTrail last.
    _particleSystem = engine::Ref<engine::ParticleBurst>(GetComponent<engine::ParticleBurst>());
    _trailRenderer = engine::Ref<engine::TrailRenderer>(GetComponent<engine::TrailRenderer>());
    SetEnabled(false);
}

void PieceTrail::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (auto* particles = _particleSystem.Get()) {
        if (enabled)
            particles->Play();
        else
            particles->Stop(false);
    }
    if (auto* trail = _trailRenderer.Get()) {
        if (enabled) trail->Clear();
        trail->SetEnabled(enabled);
    }
}

}  // namespace Game
