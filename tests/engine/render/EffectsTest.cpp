/*
 * Runs particle bursts and trails through real frames and examines what reaches the render
 * backend. Every test steps the fixture's frame driver, then reads the last draw list from a
 * backend that the test shares with the renderer. Particles are counted as quads and a trail as
 * one triangle strip. Times are in steps of 0.05 seconds.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class EffectsTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, so the screen size, backend and camera are put into an
        // engine that is ready for them.
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        _backend = std::make_shared<NullRenderBackend>();
        Renderer::SetBackend(_backend);
        auto* object = GameObject::Create("camera");
        object->GetTransform()->SetPosition({0, 20, 0});
        object->GetTransform()->SetRotation(Quaternion::Euler(90, 0, 0));
        object->AddComponent<Camera>()->SetOrthographicSize(7.5f);
    }
    // Counts the commands of one type in the latest frame only; each match adds a bool worth 1.
    template <class T>
    int Count() const {
        int n = 0;
        for (const auto& c : _backend->LastList().Commands()) n += std::holds_alternative<T>(c);
        return n;
    }
    std::shared_ptr<NullRenderBackend> _backend;
};

TEST_F(EffectsTest, ABurstFliesForItsLifetimeThenStops) {
    auto* burst = GameObject::Create("sparkle")->AddComponent<ParticleBurst>();
    burst->GetSettings().Count = 12;
    burst->GetSettings().Lifetime = 0.5f;
    burst->Play();
    _frames.Step(1);
    EXPECT_TRUE(burst->IsPlaying());
    // One quad per particle.
    EXPECT_EQ(Count<DrawQuad>(), 12);
    _frames.Step(10);  // 0.55 s
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_EQ(Count<DrawQuad>(), 0);

    burst->GetSettings().RepeatInterval = 0.25f;
    burst->Play();
    // Twenty steps make one second, twice the lifetime, so without the repeat the burst would have
    // ended.
    _frames.Step(20);  // a repeating burst keeps going
    EXPECT_TRUE(burst->IsPlaying());
    burst->Stop();
    EXPECT_EQ(burst->ParticleCount(), 0);
    EXPECT_FALSE(burst->IsPlaying());
}

TEST_F(EffectsTest, TheSameSeedThrowsTheSameBurst) {
    auto* burst = GameObject::Create("confetti")->AddComponent<ParticleBurst>();
    burst->Play();
    _frames.Step(3);
    // A copy, because the backend's last list is replaced by the frames stepped later.
    DrawList first = _backend->LastList();
    // Restarts through Stop(true) as well, so the second run must not depend on what the first one
    // left behind.
    burst->Play();
    burst->Stop(true);
    burst->Play();
    _frames.Step(3);
    const auto& again = _backend->LastList().Commands();
    ASSERT_EQ(again.size(), first.Commands().size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        // The same index in the first list must also hold a quad, or std::get throws and the test
        // fails.
        if (auto* q = std::get_if<DrawQuad>(&again[i])) {
            EXPECT_EQ(q->Corners[0], std::get<DrawQuad>(first.Commands()[i]).Corners[0]);
        }
    }
}

TEST_F(EffectsTest, ATrailFollowsTheObjectAndItsPointsExpire) {
    auto* object = GameObject::Create("piece");
    auto* trail = object->AddComponent<TrailRenderer>();
    trail->SetTimeToLive(0.2f);
    // One step per position records one point each, at x = 0, 1 and 2.
    for (int i = 0; i < 3; ++i) {
        object->GetTransform()->SetPosition({static_cast<float>(i), 1, 0});
        _frames.Step(1);
    }
    EXPECT_EQ(trail->PointCount(), 3);
    ASSERT_EQ(Count<DrawTriangles>(), 1);
    for (const auto& c : _backend->LastList().Commands())
        if (auto* strip = std::get_if<DrawTriangles>(&c)) {
            // Two vertices per point give 6; two segments of two triangles give 12 indices.
            // Vertices run from the oldest point to the newest, so 5 is at the head and 0 at the
            // tail.
            EXPECT_EQ(strip->Vertices.size(), 6u);
            EXPECT_EQ(strip->Indices.size(), 12u);
            EXPECT_GT(strip->Vertices[5].Colour.a, strip->Vertices[0].Colour.a);  // the head is brighter
        }
    _frames.Step(1);  // standing still adds nothing
    EXPECT_EQ(trail->PointCount(), 3);
    // Five steps have now passed since the last move, 0.25 s against a lifetime of 0.2 s.
    _frames.Step(4);
    EXPECT_LE(trail->PointCount(), 1);  // only where it stands: nothing to draw
    EXPECT_EQ(Count<DrawTriangles>(), 0);
}

}  // namespace
