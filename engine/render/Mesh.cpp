/*
 * Stores triangle meshes, checks their arrays as they are set, and builds simple shapes. UVs,
 * colours and triangle indices are checked against the vertices present at that moment, so the
 * vertices must be set first. Each check comes before the store, so a setter that throws leaves
 * the mesh as it was. The box and cylinder builders pass their triangles through AddOutward, which
 * settles the winding; the two quads spell theirs out.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <utility>

#include "engine/base/Exceptions.h"

namespace engine {

void Mesh::SetUVs(std::vector<Vector2> uvs) {
    // An empty list is accepted and removes the UVs; UVAt then gives (0, 0) for each vertex.
    if (!uvs.empty() && uvs.size() != _vertices.size()) throw ArgumentException("One UV per vertex", "uvs");
    _uvs = std::move(uvs);
}

void Mesh::SetColors(std::vector<Color> colors) {
    if (!colors.empty() && colors.size() != _vertices.size())
        throw ArgumentException("One colour per vertex", "colors");
    _colors = std::move(colors);
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) throw ArgumentException("Triangle indices come in threes", "triangles");
    // Negative indices are tested before the cast, which would turn them into huge unsigned
    // values.
    for (int index : triangles)
        if (index < 0 || static_cast<std::size_t>(index) >= _vertices.size())
            throw ArgumentOutOfRangeException("triangles", "A triangle index is past the vertices");
    _triangles = std::move(triangles);
}

void Mesh::Clear() {
    _vertices.clear();
    _uvs.clear();
    _colors.clear();
    _triangles.clear();
    // Without this VertexBounds would go on returning the box of the removed vertices.
    _vertexBounds.reset();
}

// Computes the box on the first call after a change and keeps it. The call writes the cache
// although it is const, so threads sharing a mesh must not make that first call at the same time.
const std::pair<Vector3, Vector3>& Mesh::VertexBounds() const {
    if (!_vertexBounds) {
        if (_vertices.empty()) {
            _vertexBounds.emplace(Vector3{}, Vector3{});
        } else {
            // Starts from a real vertex rather than zero: for x values 2 to 5 the box must begin
            // at 2, not at the origin.
            Vector3 lo = _vertices.front(), hi = _vertices.front();
            for (const auto& v : _vertices) {
                lo = Vector3::Min(lo, v);
                hi = Vector3::Max(hi, v);
            }
            _vertexBounds.emplace(lo, hi);
        }
    }
    return *_vertexBounds;
}

std::shared_ptr<Mesh> Mesh::CreateQuadXZ(const Rect& area) {
    auto mesh = std::make_shared<Mesh>("Quad");
    mesh->SetVertices({{area.XMin(), 0, area.YMin()},
                       {area.XMin(), 0, area.YMax()},
                       {area.XMax(), 0, area.YMax()},
                       {area.XMax(), 0, area.YMin()}});
    mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // The first triangle has edges (0, 0, d) and (w, 0, d), whose cross product is (0, w * d, 0),
    // so the quad faces up. Reversing the order would turn it to face down.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

namespace {

// Adds triangle (a, b, c), turned round when its normal would point towards `inside`.
void AddOutward(std::vector<Vector3>& vertices, std::vector<int>& triangles, Vector3 a, Vector3 b, Vector3 c,
                const Vector3& inside) {
    // The line from `inside` to the triangle's centre points outwards, so a negative dot product
    // means the normal points in; swapping two corners reverses it.
    const Vector3 centre = (a + b + c) / 3;
    if (Vector3::Dot(Vector3::Cross(b - a, c - a), centre - inside) < 0) std::swap(b, c);
    // Each triangle gets three vertices of its own, and `base` must be read before they are added.
    // A box therefore has 6 * 2 * 3 = 36 vertices.
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    triangles.insert(triangles.end(), {base, base + 1, base + 2});
}

}  // namespace

std::shared_ptr<Mesh> Mesh::CreateBox(const Vector3& size) {
    const Vector3 h = size / 2;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int axis = 0; axis < 3; ++axis) {
        // The two other axes, in cyclic order: for axis 1 they are 2 and 0.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            std::array<Vector3, 4> corners;
            // The corners go round the face's edge, so 0-1-2 and 0-2-3 split it without
            // overlapping. The same order winds opposite ways on the two sides, which AddOutward
            // evens out.
            const std::array<std::pair<float, float>, 4> signs{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
            for (std::size_t k = 0; k < 4; ++k) {
                corners[k][axis] = side * h[axis];
                corners[k][u] = signs[k].first * h[u];
                corners[k][v] = signs[k].second * h[v];
            }
            AddOutward(vertices, triangles, corners[0], corners[1], corners[2], Vector3::Zero());
            AddOutward(vertices, triangles, corners[0], corners[2], corners[3], Vector3::Zero());
        }
    }
    auto mesh = std::make_shared<Mesh>("Box");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::shared_ptr<Mesh> Mesh::CreateCylinder(float radius, float height, int segments, float topRadius) {
    if (segments < 3) segments = 3;
    // Any negative value means a straight cylinder; 0 is kept and gives a cone.
    if (topRadius < 0) topRadius = radius;
    const float y0 = -height / 2, y1 = height / 2;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    auto at = [](float r, float y, int i, int n) {
        const float a = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        return Vector3{r * Mathf::Cos(a), y, r * Mathf::Sin(a)};
    };
    for (int i = 0; i < segments; ++i) {
        const Vector3 b0 = at(radius, y0, i, segments), b1 = at(radius, y0, i + 1, segments);
        const Vector3 t0 = at(topRadius, y1, i, segments), t1 = at(topRadius, y1, i + 1, segments);
        // The middle of the axis lies inside the solid, so it serves as the reference for the side
        // triangles.
        const Vector3 axisPoint{0, (b0.y + t0.y) / 2, 0};
        // Each side is a quad cut in two. At a radius of 0 that end's two points coincide, so the
        // triangle using both, and that end's cap, are left out.
        if (radius > 0) AddOutward(vertices, triangles, b0, b1, t1, axisPoint);
        if (topRadius > 0) AddOutward(vertices, triangles, b0, t1, t0, axisPoint);
        // A cap is judged from the centre of the opposite end, which makes the top face up and the
        // bottom face down.
        if (topRadius > 0) AddOutward(vertices, triangles, Vector3{0, y1, 0}, t0, t1, Vector3{0, y0, 0});
        if (radius > 0) AddOutward(vertices, triangles, Vector3{0, y0, 0}, b0, b1, Vector3{0, y1, 0});
    }
    auto mesh = std::make_shared<Mesh>("Cylinder");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::shared_ptr<Mesh> Mesh::CreateQuadXY(Vector2 size) {
    const float w = size.x / 2, h = size.y / 2;
    auto mesh = std::make_shared<Mesh>("Quad");
    // Normal Cross(b - a, c - a) along -z.
    mesh->SetVertices({{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // For a 2 by 1 quad the first triangle has edges (2, 1, 0) and (2, 0, 0), whose cross product
    // is (0, 0, -2).
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    return mesh;
}

}  // namespace engine
