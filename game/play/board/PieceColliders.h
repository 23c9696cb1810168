#pragma once

#include <memory>
#include <optional>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "engine/render/Ray.h"

namespace Game {

// Picking shapes of a piece. There is no physics engine: a ray is taken into the piece's local
// space and tested against the shape there, which also undoes the piece's turn.
class PieceCollider : public engine::Component {
public:
    // Distance along `ray` to the first hit within `maxDistance`, if any.
    virtual std::optional<float> Raycast(const engine::Ray& ray, float maxDistance) const = 0;
};

class BoxCollider : public PieceCollider {
public:
    ENGINE_CLONEABLE(BoxCollider)

    const engine::Vector3& Center() const { return _center; }
    const engine::Vector3& Size() const { return _size; }
    void SetCenter(const engine::Vector3& center) { _center = center; }
    void SetSize(const engine::Vector3& size) { _size = size; }

    std::optional<float> Raycast(const engine::Ray& ray, float maxDistance) const override;

private:
    engine::Vector3 _center{0, 0, 0};
    engine::Vector3 _size{1, 1, 1};
};

// A flat mesh in the local x-z plane, hit where the ray crosses that plane inside a triangle.
class MeshCollider : public PieceCollider {
public:
    ENGINE_CLONEABLE(MeshCollider)

    const std::shared_ptr<engine::Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<engine::Mesh> mesh) { _mesh = std::move(mesh); }

    std::optional<float> Raycast(const engine::Ray& ray, float maxDistance) const override;

private:
    std::shared_ptr<engine::Mesh> _mesh;
};

}  // namespace Game
