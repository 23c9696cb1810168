#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/board/PieceTemplate.h"
#include "tests/support/EngineFixture.h"

namespace {

class PieceBoundsTest : public enginetest::EngineTest {};

// The box of every vertex moved into the world, worked out the long way.
Game::PieceBounds Expected(const engine::Mesh& mesh, const engine::Transform& transform) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    engine::Vector3 lo{inf, inf, inf}, hi{-inf, -inf, -inf};
    for (const auto& v : mesh.Vertices()) {
        auto w = transform.TransformPoint(v);
        lo = engine::Vector3::Min(lo, w);
        hi = engine::Vector3::Max(hi, w);
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace

// A piece's world box is the box of its mesh as placed, whatever its parents do to it; a rounded
// outline makes the box of the mesh's own box corners wrong once it is turned by an odd angle.
TEST_F(PieceBoundsTest, WorldBoxOfTheMeshUnderMovedScaledAndTurnedParents) {
    auto mesh = std::make_shared<engine::Mesh>("disc");
    std::vector<engine::Vector3> vertices;
    for (int i = 0; i < 24; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / 24.0f;
        vertices.push_back({1.0f + std::cos(a), 0.0f, 0.5f * std::sin(a)});
    }
    mesh->SetVertices(vertices);

    struct Case {
        const char* name;
        engine::Vector3 position, euler, scale;
    } cases[] = {
        {"moved", {3, 0, -2}, {0, 0, 0}, {1, 1, 1}},
        {"scaled and flipped", {0, 0, 0}, {0, 0, 0}, {2, 1, -0.5f}},
        {"quarter turn", {1, 0, 1}, {0, 90, 0}, {1, 1, 1}},
        {"odd angle", {0, 0, 0}, {0, 30, 0}, {1.5f, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* parent = engine::GameObject::Create("parent");
        parent->GetTransform()->SetLocalPosition(c.position);
        parent->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z));
        parent->GetTransform()->SetLocalScale(c.scale);
        auto* object = engine::GameObject::Create("Piece.001", parent->GetTransform());
        object->GetTransform()->SetLocalPosition({0.5f, 0.0f, 0.25f});
        object->AddComponent<engine::MeshRenderer>()->SetMesh(mesh);
        auto* piece = object->AddComponent<Game::PieceTemplate>();

        const auto expected = Expected(*mesh, *object->GetTransform());
        const auto bounds = piece->RendererBounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(bounds.Center[axis], expected.Center[axis], 1e-4f) << "axis " << axis;
            EXPECT_NEAR(bounds.Extents[axis], expected.Extents[axis], 1e-4f) << "axis " << axis;
        }
        engine::Object::DestroyImmediate(parent);
    }

    // The mesh's own box follows a change of its vertices.
    mesh->SetVertices({{0, 0, 0}, {4, 1, 2}});
    EXPECT_EQ(mesh->VertexBounds().second, (engine::Vector3{4, 1, 2}));
}
