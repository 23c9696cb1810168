#pragma once

#include "engine/core/Component.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/TrailRenderer.h"

namespace Game {

// The root of a trail skin: an optional ribbon and optional sparkles behind a moving piece,
// off until the board input switches it on.
class PieceTrail : public engine::Component {
public:
    ENGINE_CLONEABLE(PieceTrail)

    bool Enabled() const { return _enabled; }
    // On clears the ribbon first, so it never streaks from where the piece last rested.
    void SetEnabled(bool enabled);

protected:
    void Awake() override;

private:
    engine::Ref<engine::ParticleBurst> _particleSystem;
    engine::Ref<engine::TrailRenderer> _trailRenderer;
    bool _enabled = false;
};

}  // namespace Game
