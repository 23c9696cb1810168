#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

// Draws a mesh with a material at its transform (the board's pieces, the rooms' solids). Under a
// perspective camera its triangles are sorted with every other mesh's; faces turned away from the
// camera are not drawn, and a lit material shades each face by its normal.
class MeshRenderer : public WorldRenderer {
public:
    ENGINE_CLONEABLE(MeshRenderer)

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    void EmitDraws(const Camera& camera, DrawList& list) override;
    bool CollectTriangles(const Camera& camera, std::vector<SortedTriangle>& out) override;

private:
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;
};

}  // namespace engine
