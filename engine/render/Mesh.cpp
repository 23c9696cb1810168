#include "engine/render/Mesh.h"

#include "engine/base/Exceptions.h"

namespace engine {

void Mesh::SetUVs(std::vector<Vector2> uvs) {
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
    _vertexBounds.reset();
}

const std::pair<Vector3, Vector3>& Mesh::VertexBounds() const {
    if (!_vertexBounds) {
        if (_vertices.empty()) {
            _vertexBounds.emplace(Vector3{}, Vector3{});
        } else {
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
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

}  // namespace engine
