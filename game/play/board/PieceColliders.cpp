/*
 * Tests picking rays against a piece's box or flat mesh in the piece's local space. Both tests
 * first convert the ray with ToLocal and return a distance in units of the ray's direction, so
 * hits on different pieces can be compared.
 */
#include "game/play/board/PieceColliders.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Game {

namespace {

struct LocalRay {
    engine::Vector3 Origin;
    engine::Vector3 Direction;  // not unit: one local step per world unit along the ray
};

// Subtracting two converted points cancels the translation but keeps the scale. On an object
// scaled by 2, a unit direction becomes 0.5 long, so t still counts world units.
LocalRay ToLocal(const engine::Transform* transform, const engine::Ray& ray) {
    engine::Vector3 origin = transform->InverseTransformPoint(ray.Origin);
    engine::Vector3 ahead = transform->InverseTransformPoint(ray.Origin + ray.Direction);
    return {origin, ahead - origin};
}

float Cross(engine::Vector2 o, engine::Vector2 a, engine::Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Accepts either winding, and points on an edge count as inside.
bool InTriangle(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
    float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

}  // namespace

std::optional<float> BoxCollider::Raycast(const engine::Ray& ray, float maxDistance) const {
    LocalRay local = ToLocal(GetTransform(), ray);
    float tMin = 0.0f, tMax = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        float lo = _center[axis] - _size[axis] * 0.5f;
        float hi = _center[axis] + _size[axis] * 0.5f;
        float o = local.Origin[axis], d = local.Direction[axis];
        // A ray parallel to this pair of faces can only hit if it already lies between them;
        // dividing would be meaningless.
        if (std::fabs(d) < 1e-9f) {
            if (o < lo || o > hi) return std::nullopt;
            continue;
        }
        float t1 = (lo - o) / d, t2 = (hi - o) / d;
        // A ray going down the axis meets the high face first.
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    // Stays 0 when the ray starts inside the box.
    return tMin;
}

std::optional<float> MeshCollider::Raycast(const engine::Ray& ray, float maxDistance) const {
    if (!_mesh) return std::nullopt;
    LocalRay local = ToLocal(GetTransform(), ray);
    if (std::fabs(local.Direction.y) < 1e-9f) return std::nullopt;
    float t = -local.Origin.y / local.Direction.y;
    if (t < 0 || t > maxDistance) return std::nullopt;
    engine::Vector2 p{local.Origin.x + local.Direction.x * t, local.Origin.z + local.Direction.z * t};
    const auto& v = _mesh->Vertices();
    const auto& tris = _mesh->Triangles();
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        auto at = [&](int k) { return engine::Vector2{v[k].x, v[k].z}; };
        if (InTriangle(p, at(tris[i]), at(tris[i + 1]), at(tris[i + 2]))) return t;
    }
    return std::nullopt;
}

}  // namespace Game
