#pragma once

#include <vector>

#include "engine/render/WorldRenderer.h"

namespace engine {

// A ribbon behind a moving object: the transform's position is recorded each frame it has moved
// MinVertexDistance; each point lives Time seconds. Drawn as a strip Width units wide, coloured
// from StartColour at the head to EndColour at the tail.
class TrailRenderer : public WorldRenderer {
public:
    ENGINE_CLONEABLE(TrailRenderer)

    float TimeToLive() const { return _time; }
    void SetTimeToLive(float seconds) { _time = seconds; }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    const Color& StartColour() const { return _startColour; }
    const Color& EndColour() const { return _endColour; }
    void SetColours(const Color& start, const Color& end) {
        _startColour = start;
        _endColour = end;
    }
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }

    // Forgets every point (after a jump that shouldn't leave a streak).
    void Clear() { _points.clear(); }
    int PointCount() const { return static_cast<int>(_points.size()); }

    void EmitDraws(const Camera& camera, DrawList& list) override;

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vector3 Position;
        float Age = 0;
    };

    float _time = 0.5f;
    float _width = 0.2f;
    float _minVertexDistance = 0.05f;
    Color _startColour = Color::White();
    Color _endColour{1, 1, 1, 0};
    bool _emitting = true;
    std::vector<Point> _points;  // oldest first
};

}  // namespace engine
