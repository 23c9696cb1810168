/*
 * Turns a mesh into screen-space triangles in one of two ways. EmitDraws sends the whole mesh as a
 * single draw, in index order, without lighting or dropping any faces. CollectTriangles serves
 * perspective cameras: it tests, shades and adds triangles one by one, with the depths needed to
 * sort them among other meshes. Both multiply vertex colours by the material's tint, and a missing
 * material means white and no texture.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"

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
    // The vertices were added one for one in mesh order, so the mesh's indices fit unchanged.
    draw.Indices = _mesh->Triangles();
    list.AddTriangles(std::move(draw));
}

bool MeshRenderer::CollectTriangles(const Camera& camera, std::vector<SortedTriangle>& out) {
    // False means an orthographic camera, with nothing added to `out`.
    if (camera.Orthographic()) return false;
    // An empty mesh still counts as handled, so this returns true.
    if (!_mesh || _mesh->Triangles().empty()) return true;
    const Matrix4x4 toWorld = GetTransform()->LocalToWorldMatrix();
    const Color tint = _material ? _material->Colour() : Color::White();
    const bool lit = _material && _material->Lit();
    std::shared_ptr<const Texture2D> texture;
    if (_material && _material->Texture()) texture = _material->Texture();
    const bool grayscale = _material && _material->Grayscale();
    const Vector3 eye = camera.GetTransform()->Position();
    const auto& [low, high] = _mesh->VertexBounds();
    // The centre of the local box, moved to world space, gives one depth that all of this mesh's
    // triangles share: a box from (0, 0, 0) to (2, 0, 4) uses (1, 0, 2).
    const float objectDepth = camera.ViewDepth(toWorld.MultiplyPoint3x4((low + high) / 2));
    const auto& vertices = _mesh->Vertices();
    const auto& indices = _mesh->Triangles();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::array<Vector3, 3> world;
        std::array<std::size_t, 3> index;
        for (std::size_t k = 0; k < 3; ++k) {
            index[k] = static_cast<std::size_t>(indices[i + k]);
            world[k] = toWorld.MultiplyPoint3x4(vertices[index[k]]);
        }
        // Counter-clockwise seen from the front.
        Vector3 normal = Vector3::Cross(world[1] - world[0], world[2] - world[0]);
        // A triangle with no area has no direction to normalise, so it is dropped.
        if (normal.SqrMagnitude() <= 0) continue;
        normal = normal.Normalized();
        // Any corner would do here, since the eye is on the same side of the whole plane. An eye
        // exactly in the plane sees the face edge-on, and it is skipped too.
        if (Vector3::Dot(normal, eye - world[0]) <= 0) continue;
        SortedTriangle triangle;
        triangle.Texture = texture;
        triangle.Grayscale = grayscale;
        bool inFront = true;
        float depth = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            Vector3 screen = camera.WorldToScreenPoint(world[k]);
            // Triangles are not cut at the clip planes: one corner outside the near to far range
            // drops the whole triangle.
            if (screen.z < camera.NearClipPlane() || screen.z > camera.FarClipPlane()) inFront = false;
            // Averages the corner depths: 3, 4 and 8 give 5.
            depth += screen.z / 3;
            Color colour = _mesh->ColorAt(index[k]) * tint;
            // All three corners use the face's normal, so light is even across the face and only
            // vertex colours vary it.
            if (lit) colour = RenderSettings::Shade(colour, normal);
            triangle.Vertices[k] = {Vector2{screen.x, screen.y}, _mesh->UVAt(index[k]), colour};
        }
        if (!inFront) continue;
        triangle.Depth = depth;
        triangle.SortingOrder = SortingOrder();
        triangle.ObjectDepth = objectDepth;
        out.push_back(std::move(triangle));
    }
    return true;
}

}  // namespace engine
