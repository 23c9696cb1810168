#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

void MeshRenderer::EmitDraws(const Camera& camera, DrawList& list) {
    if (!_mesh || _mesh->Triangles().empty()) return;
    Matrix4x4 toWorld = GetTransform()->LocalToWorldMatrix();
    Color tint = _material ? _material->Colour() : Color::White();
    DrawTriangles draw;
    if (_material && _material->Texture()) draw.Texture = _material->Texture();
    draw.Grayscale = _material && _material->Grayscale();
    const auto& vertices = _mesh->Vertices();
    draw.Vertices.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vector3 screen = camera.WorldToScreenPoint(toWorld.MultiplyPoint3x4(vertices[i]));
        draw.Vertices.push_back({Vector2{screen.x, screen.y}, _mesh->UVAt(i), _mesh->ColorAt(i) * tint});
    }
    draw.Indices = _mesh->Triangles();
    list.AddTriangles(std::move(draw));
}

}  // namespace engine
