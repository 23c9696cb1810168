#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/play/board/PieceColliders.h"

namespace Game {

// An axis-aligned box in world space, as a renderer's bounds are given.
struct PieceBounds {
    engine::Vector3 Center;
    engine::Vector3 Extents;
};

// One piece of a board template. The object's name ("Piece.001") is the piece's identity in
// saved boards, the swap history and the tutorial.
class PieceTemplate : public engine::Component {
public:
    ENGINE_CLONEABLE(PieceTemplate)

    Game::PieceType PieceType() const { return _pieceType; }
    void SetPieceType(Game::PieceType type) { _pieceType = type; }

    const std::shared_ptr<engine::Mesh>& Mesh() const { return _mesh; }
    // The mesh with the outline drawn in: the lined look of an unmatched piece.
    const std::shared_ptr<engine::Mesh>& LinedMesh() const { return _linedMesh; }
    void SetMeshes(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Mesh> linedMesh) {
        _mesh = std::move(mesh);
        _linedMesh = std::move(linedMesh);
    }
    using OutlineLoops = std::vector<std::vector<engine::Vector2>>;
    // Outline loops in local x-z, the first the outer boundary; shared by every copy of the template.
    const OutlineLoops& Outline() const;
    void SetOutline(std::shared_ptr<const OutlineLoops> outline) { _outline = std::move(outline); }

    const std::shared_ptr<engine::Material>& Material() const { return _material; }
    engine::MeshRenderer* MeshRenderer() const { return _meshRenderer.Get(); }
    Game::BoxCollider* BoxCollider() const { return _boxCollider.Get(); }

    // The renderer's world bounds now (the mesh through the renderer's transform).
    PieceBounds RendererBounds() const;

protected:
    void Awake() override;

private:
    Game::PieceType _pieceType = Game::PieceType::Fixed;
    std::shared_ptr<engine::Mesh> _mesh;
    std::shared_ptr<engine::Mesh> _linedMesh;
    std::shared_ptr<const OutlineLoops> _outline;
    std::shared_ptr<engine::Material> _material;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<Game::BoxCollider> _boxCollider;
};

}  // namespace Game
