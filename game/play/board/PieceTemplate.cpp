#include "game/play/board/PieceTemplate.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"

namespace Game {

void PieceTemplate::Awake() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    _meshRenderer = engine::Ref<engine::MeshRenderer>(renderer);
    _material = renderer ? renderer->GetMaterial() : nullptr;
    if (renderer && !_mesh) _mesh = renderer->GetMesh();
    _boxCollider = engine::Ref<Game::BoxCollider>(GetComponent<Game::BoxCollider>());
}

PieceBounds PieceTemplate::RendererBounds() const {
    const auto* renderer = _meshRenderer.Get();
    const auto& mesh = renderer && renderer->GetMesh() ? renderer->GetMesh() : _mesh;
    const engine::Transform* transform = renderer ? renderer->GetTransform() : GetTransform();
    if (!mesh || mesh->Vertices().empty()) return {transform->Position(), {0, 0, 0}};
    constexpr float inf = std::numeric_limits<float>::infinity();
    engine::Vector3 lo{inf, inf, inf}, hi{-inf, -inf, -inf};
    for (const auto& v : mesh->Vertices()) {
        engine::Vector3 w = transform->TransformPoint(v);
        lo = engine::Vector3::Min(lo, w);
        hi = engine::Vector3::Max(hi, w);
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace Game
