#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

// A burst of small sprites (confetti, sparkles): Play throws Count particles out from the
// transform's position in random directions; each flies for Lifetime seconds under Gravity,
// shrinking and fading from the start to the end values, then goes. Particles live in world
// space, so moving the emitter doesn't drag them. Drawn as squares facing the camera.
class ParticleBurst : public WorldRenderer {
public:
    ENGINE_CLONEABLE(ParticleBurst)

    struct Settings {
        int Count = 30;
        float Lifetime = 1.0f;
        float Speed = 3.0f;           // world units per second
        float SpeedVariation = 0.5f;  // each particle's speed is Speed * (1 +- this)
        float StartSize = 0.3f;       // world units
        float EndSize = 0.1f;
        Color StartColour = Color::White();
        Color EndColour{1, 1, 1, 0};
        Vector3 Gravity{0, 0, 0};
        // > 0: another burst every this many seconds while playing.
        float RepeatInterval = 0;
        bool UseUnscaledTime = false;
        bool PlayOnEnable = false;
        std::uint32_t Seed = 1;
    };

    Settings& GetSettings() { return _settings; }
    void SetSettings(const Settings& settings) { _settings = settings; }
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    void Play();
    // Stops emitting; `clear` also removes the particles in flight.
    void Stop(bool clear = true);
    // Emitting, or particles still in flight.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void EmitDraws(const Camera& camera, DrawList& list) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        Vector3 Position;
        Vector3 Velocity;
        float Age = 0;
    };
    void Burst();

    Settings _settings;
    std::shared_ptr<Sprite> _sprite;
    std::vector<Particle> _particles;
    std::mt19937 _random{1};
    bool _emitting = false;
    float _sinceBurst = 0;
};

}  // namespace engine
