#include "game/play/board/PieceTemplate.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"

namespace Game {

namespace {

// True when every row of the linear part has a single non-zero entry (a scale, a flip or a
// quarter turn, with no shear or in-between angle), and the matrix is affine.
bool MapsAxesToAxes(const engine::Matrix4x4& m) {
    if (m.m[3] != 0 || m.m[7] != 0 || m.m[11] != 0 || m.m[15] != 1) return false;
    for (int row = 0; row < 3; ++row) {
        int nonZero = 0;
        for (int column = 0; column < 3; ++column) nonZero += m.m[column * 4 + row] != 0.0f;
        if (nonZero > 1) return false;
    }
    return true;
}

}  // namespace

void PieceTemplate::Awake() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    _meshRenderer = engine::Ref<engine::MeshRenderer>(renderer);
    _material = renderer ? renderer->GetMaterial() : nullptr;
    if (renderer && !_mesh) _mesh = renderer->GetMesh();
    _boxCollider = engine::Ref<Game::BoxCollider>(GetComponent<Game::BoxCollider>());
}

const PieceTemplate::OutlineLoops& PieceTemplate::Outline() const {
    static const OutlineLoops none;
    return _outline ? *_outline : none;
}

PieceBounds PieceTemplate::RendererBounds() const {
    const auto* renderer = _meshRenderer.Get();
    const auto& mesh = renderer && renderer->GetMesh() ? renderer->GetMesh() : _mesh;
    const engine::Transform* transform = renderer ? renderer->GetTransform() : GetTransform();
    if (!mesh || mesh->Vertices().empty()) return {transform->Position(), {0, 0, 0}};
    constexpr float inf = std::numeric_limits<float>::infinity();
    engine::Vector3 lo{inf, inf, inf}, hi{-inf, -inf, -inf};
    const engine::Matrix4x4 toWorld = transform->LocalToWorldMatrix();
    const auto grow = [&](const engine::Vector3& local) {
        engine::Vector3 w = toWorld.MultiplyPoint(local);
        lo = engine::Vector3::Min(lo, w);
        hi = engine::Vector3::Max(hi, w);
    };
    if (MapsAxesToAxes(toWorld)) {
        // Each world axis then follows one mesh axis, so the mesh box's corners bound it exactly.
        const auto& [min, max] = mesh->VertexBounds();
        for (int corner = 0; corner < 8; ++corner)
            grow({corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z});
    } else {
        for (const auto& v : mesh->Vertices()) grow(v);
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace Game
