/*
 * Records where the object has been and draws that path as a fading ribbon. LateUpdate ages, drops
 * and adds points; EmitDraws only reads them.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    float dt = Time::DeltaTime();
    for (auto& p : _points) p.Age += dt;
    std::erase_if(_points, [this](const Point& p) { return p.Age >= _time; });
    // Ageing comes first, so after emission stops the existing points still run out.
    if (!_emitting) return;
    Vector3 here = GetTransform()->Position();
    if (_points.empty() || Vector3::Distance(_points.back().Position, here) >= _minVertexDistance)
        _points.push_back({here, 0.0f});
}

void TrailRenderer::EmitDraws(const Camera& camera, DrawList& list) {
    if (_points.size() < 2) return;
    // One width for the whole ribbon, whatever each point's depth.
    const float halfWidth = _width * camera.PixelsPerUnit() / 2;
    std::vector<Vector2> screen;
    for (const auto& p : _points) {
        Vector3 s = camera.WorldToScreenPoint(p.Position);
        screen.push_back({s.x, s.y});
    }
    DrawTriangles strip;
    for (std::size_t i = 0; i < screen.size(); ++i) {
        // The side direction at a point follows the segments around it.
        Vector2 along = screen[std::min(i + 1, screen.size() - 1)] - screen[i > 0 ? i - 1 : 0];
        Vector2 side = Vector2::Perpendicular(along.Normalized()) * halfWidth;
        // At age 0.25 of a 0.5 second life t is 0.5, halfway between the colours.
        float t = _time > 0 ? Mathf::Clamp01(_points[i].Age / _time) : 1.0f;
        Color colour = Color::Lerp(_startColour, _endColour, t);
        strip.Vertices.push_back({screen[i] + side, {0, 1}, colour});
        strip.Vertices.push_back({screen[i] - side, {0, 0}, colour});
        if (i > 0) {
            // Each point adds two vertices; for i = 1, a is 0 and the triangles are 0, 1, 2 and 1,
            // 3, 2.
            int a = static_cast<int>(2 * (i - 1));
            strip.Indices.insert(strip.Indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    list.AddTriangles(std::move(strip));
}

}  // namespace engine
