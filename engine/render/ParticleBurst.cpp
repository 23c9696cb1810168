/*
 * Simulates and draws short-lived particles in world space. Play restarts the random sequence and
 * throws the first burst; Update then moves the particles, removes the expired ones and throws
 * further bursts if an interval is set. EmitDraws reads size, colour and lifetime from the current
 * settings, so changing them also affects particles in flight.
 */
#include "engine/render/ParticleBurst.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

void ParticleBurst::OnEnable() {
    WorldRenderer::OnEnable();
    if (_settings.PlayOnEnable) Play();
}

void ParticleBurst::Play() {
    // Seeding here makes each Play throw the same first burst for the same settings; repeat bursts
    // carry on the sequence and differ.
    _random.seed(_settings.Seed);
    _emitting = true;
    _sinceBurst = 0;
    Burst();
}

void ParticleBurst::Stop(bool clear) {
    _emitting = false;
    if (clear) _particles.clear();
}

void ParticleBurst::Burst() {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    Vector3 origin = GetTransform()->Position();
    for (int i = 0; i < _settings.Count; ++i) {
        Vector3 direction;
        // Points outside the unit ball are drawn again, because the cube's corners would otherwise
        // get more than their share of directions. Points very near the centre are refused as too
        // short to normalise well.
        do direction = {unit(_random), unit(_random), unit(_random)};
        while (direction.SqrMagnitude() > 1.0f || direction.SqrMagnitude() < 1e-4f);
        // Speed 3 with variation 0.5 gives speeds from 1.5 to 4.5.
        float speed = _settings.Speed * (1.0f + _settings.SpeedVariation * unit(_random));
        _particles.push_back({origin, direction.Normalized() * speed, 0.0f});
    }
}

void ParticleBurst::Update() {
    float dt = _settings.UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    for (auto& p : _particles) {
        p.Age += dt;
        p.Position = p.Position + p.Velocity * dt;
        p.Velocity = p.Velocity + _settings.Gravity * dt;
    }
    // Runs before a repeat burst, so new particles are first aged on the next Update.
    std::erase_if(_particles, [this](const Particle& p) { return p.Age >= _settings.Lifetime; });
    if (_emitting && _settings.RepeatInterval > 0) {
        _sinceBurst += dt;
        if (_sinceBurst >= _settings.RepeatInterval) {
            // Keeps the remainder so the rhythm doesn't drift: 0.6 s against an interval of 0.5
            // carries 0.1 over.
            _sinceBurst -= _settings.RepeatInterval;
            Burst();
        }
    } else if (_emitting && _particles.empty()) {
        // Without repeats, playing ends when the last particle has gone.
        _emitting = false;
    }
}

void ParticleBurst::EmitDraws(const Camera& camera, DrawList& list) {
    Rect uv = _sprite ? _sprite->UVRect() : Rect(0, 0, 1, 1);
    std::shared_ptr<const Texture2D> texture = _sprite ? _sprite->Texture() : nullptr;
    for (const auto& p : _particles) {
        // Avoids dividing by a zero lifetime; such particles show their end values.
        float t = _settings.Lifetime > 0 ? p.Age / _settings.Lifetime : 1.0f;
        Vector3 at = camera.WorldToScreenPoint(p.Position);
        if (!camera.Orthographic() && at.z < camera.NearClipPlane()) continue;
        // Halfway from 0.3 to 0.1 is 0.2 units, or 20 pixels at 100 pixels per unit.
        float size = Mathf::Lerp(_settings.StartSize, _settings.EndSize, t) * camera.PixelsPerUnitAt(at.z);
        Rect area(at.x - size / 2, at.y - size / 2, size, size);
        list.AddQuad(area, texture, uv, Color::Lerp(_settings.StartColour, _settings.EndColour, t));
    }
}

}  // namespace engine
