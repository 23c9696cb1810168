#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Object.h"

namespace engine {

// Triangles in the owner's local space, with optional per-vertex UVs and colours (absent ones
// read as (0, 0) and white).
class Mesh : public Object {
public:
    using Object::Object;

    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<Vector2>& UVs() const { return _uvs; }
    const std::vector<Color>& Colors() const { return _colors; }
    const std::vector<int>& Triangles() const { return _triangles; }

    void SetVertices(std::vector<Vector3> vertices) {
        _vertices = std::move(vertices);
        _vertexBounds.reset();
    }
    // The smallest box holding every vertex, as (min, max); zero for no vertices. Kept until the
    // vertices change.
    const std::pair<Vector3, Vector3>& VertexBounds() const;
    // ArgumentException unless empty or one per vertex.
    void SetUVs(std::vector<Vector2> uvs);
    void SetColors(std::vector<Color> colors);
    // ArgumentException unless a multiple of three, each index naming a vertex.
    void SetTriangles(std::vector<int> triangles);
    void Clear();

    Vector2 UVAt(std::size_t vertex) const { return vertex < _uvs.size() ? _uvs[vertex] : Vector2{}; }
    Color ColorAt(std::size_t vertex) const { return vertex < _colors.size() ? _colors[vertex] : Color::White(); }

    // A rectangle lying in the X-Z plane (facing +Y, the board camera's view), UVs 0..1 from its
    // (xMin, zMin) corner; `area` gives x and z.
    static std::shared_ptr<Mesh> CreateQuadXZ(const Rect& area);

    // Solids for the perspective camera's scenes, centred on the origin, each triangle wound so
    // that its normal (Cross(b - a, c - a)) points out of the solid.
    static std::shared_ptr<Mesh> CreateBox(const Vector3& size);
    // Upright (along y), `segments` sides; `topRadius` differs from `radius` for a cone or a shade.
    static std::shared_ptr<Mesh> CreateCylinder(float radius, float height, int segments, float topRadius = -1);
    // A rectangle in the X-Y plane facing -z (towards a camera looking along +z), UVs 0..1 from
    // its lower-left corner.
    static std::shared_ptr<Mesh> CreateQuadXY(Vector2 size);

private:
    std::vector<Vector3> _vertices;
    std::vector<Vector2> _uvs;
    std::vector<Color> _colors;
    std::vector<int> _triangles;
    mutable std::optional<std::pair<Vector3, Vector3>> _vertexBounds;
};

}  // namespace engine
