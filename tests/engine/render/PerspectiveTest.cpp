/*
 * Covers perspective cameras, the order and culling of mesh triangles, and how light colours them.
 * Projection tests compare points with hand-worked pixels, while drawing tests build a draw list
 * directly, without stepping a frame, and read the vertices back. Unlit materials keep their plain
 * colour, so a colour in the output tells which mesh a vertex came from. Lighting is checked first
 * through the shading functions and then on a lit mesh in a drawn scene.
 */
#include <gtest/gtest.h>

#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Alpha is compared as well, since shading treats it differently from the colour channels.
void ExpectColour(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

class PerspectiveTest : public enginetest::EngineTest {
protected:
    // Sets the global screen size as well, so a second call also changes the pixels of any camera
    // made earlier. The field of view is the vertical angle in degrees.
    Camera* MakeCamera(int width, int height, float fov, Vector3 position = {},
                       Quaternion rotation = Quaternion::Identity()) {
        Screen::SetSize(width, height);
        auto* object = GameObject::Create("Room Camera");
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetRotation(rotation);
        auto* camera = object->AddComponent<Camera>();
        camera->SetProjection(CameraProjection::Perspective);
        camera->SetFieldOfView(fov);
        return camera;
    }
    // Gives the mesh a plain colour and no texture. Unlit is the default, which makes the vertex
    // colours equal to the colour passed in.
    MeshRenderer* Solid(const std::string& name, std::shared_ptr<Mesh> mesh, Vector3 position, Color colour,
                        bool lit = false) {
        auto* object = GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetMesh(std::move(mesh));
        auto material = std::make_shared<Material>(nullptr, colour);
        material->SetLit(lit);
        renderer->SetMaterial(material);
        return renderer;
    }
    // The pointers refer into the list, so they hold only while the list is alive and unchanged.
    static std::vector<const DrawTriangles*> Triangles(const DrawList& list) {
        std::vector<const DrawTriangles*> out;
        for (const auto& command : list.Commands())
            if (const auto* t = std::get_if<DrawTriangles>(&command)) out.push_back(t);
        return out;
    }
};

TEST_F(PerspectiveTest, PointsProjectThroughTheFieldOfViewAndBack) {
    struct Case {
        int Width, Height;
        float Fov;
        Vector3 Position;
        Quaternion Rotation;
        Vector3 World, Screen;
    };
    // Worked by hand: the screen half-height covers depth * tan(fov / 2) world units.
    const Case cases[] = {
        // 90 degrees on a square screen: at depth 2 one unit is 100 pixels.
        {400, 400, 90, {}, Quaternion::Identity(), {1, 0, 2}, {300, 200, 2}},
        {400, 400, 90, {}, Quaternion::Identity(), {0, -2, 4}, {200, 100, 4}},
        {400, 400, 90, {}, Quaternion::Identity(), {-4, 4, 4}, {0, 400, 4}},
        // 60 degrees on the phone screen: 960 / (2 * 3 * tan 30) = 277.128 pixels a unit at depth 3.
        {540, 960, 60, {}, Quaternion::Identity(), {0, 1, 3}, {270, 757.128f, 3}},
        // Turned to look along +x from (0, 0, -10): right is -z, so (10, 5, -11) is 1 right, 5 up at depth 10.
        {400, 400, 90, {0, 0, -10}, Quaternion::Euler(0, 90, 0), {10, 5, -11}, {220, 300, 10}},
    };
    for (const auto& c : cases) {
        // In the last case depth 10 gives 400 / (2 * 10) = 20 pixels a unit, so 1 right and 5 up
        // from (200, 200) is (220, 300).
        Camera* camera = MakeCamera(c.Width, c.Height, c.Fov, c.Position, c.Rotation);
        ExpectNear(camera->WorldToScreenPoint(c.World), c.Screen);
        ExpectNear(camera->ScreenToWorldPoint(c.Screen), c.World);
        // Destroyed at once so that cameras do not pile up from case to case.
        GameObject::DestroyImmediate(camera->GetGameObject());
    }
}

TEST_F(PerspectiveTest, ViewSpaceAndRaysFromTheCamera) {
    // From (1, 2, 3) the point (0, 2, 0) is offset by (-1, 0, -3), which reads as 1 right and 3
    // ahead after the half turn.
    Camera* camera = MakeCamera(400, 400, 90, {1, 2, 3}, Quaternion::Euler(0, 180, 0));
    // Turned round: forward is -z, right is -x.
    ExpectNear(camera->WorldToViewPoint({0, 2, 0}), {1, 0, 3});
    ExpectNear(camera->ViewToWorldPoint({1, 0, 3}), {0, 2, 0});
    EXPECT_NEAR(camera->ViewDepth({1, 2, -7}), 10, 1e-4f);
    // 400 / (2 * 2 * tan 45) = 100 pixels.
    EXPECT_NEAR(camera->PixelsPerUnitAt(2), 100, 1e-3f);
    // The scale would divide by zero at the camera itself, so it is defined as 0 there.
    EXPECT_EQ(camera->PixelsPerUnitAt(0), 0);

    // The ray through a pixel starts on the near plane and passes through every point that
    // projects there.
    Camera* straight = MakeCamera(400, 400, 90);
    Ray ray = straight->ScreenPointToRay({300, 200});
    // Pixel 300 is halfway from the centre to the right edge. At the near depth of 0.3 the
    // half-width is also 0.3, so x = 0.15.
    ExpectNear(ray.Origin, {0.15f, 0, 0.3f});
    ExpectNear(ray.Direction, Vector3(1, 0, 2).Normalized());
    // The expected depth is the point's z, not the 7 units travelled along the slanted ray.
    ExpectNear(straight->WorldToScreenPoint(ray.GetPoint(7)), {300, 200, ray.GetPoint(7).z});
}

TEST_F(PerspectiveTest, TrianglesAreDrawnFarthestFirstAndBackFacesNotAtAll) {
    MakeCamera(400, 400, 90);
    // Enabled near first, so the order comes from depth, not from registration.
    Solid("Near", Mesh::CreateQuadXY({2, 2}), {0, 0, 5}, Color::Red());
    Solid("Far", Mesh::CreateQuadXY({2, 2}), {0, 0, 10}, Color::Blue());
    // At depth 3 this is the nearest quad and would be drawn last, but its back is towards the
    // camera, so no green may appear.
    auto* turned = Solid("Turned away", Mesh::CreateQuadXY({2, 2}), {0, 0, 3}, Color::Green());
    turned->GetTransform()->SetRotation(Quaternion::Euler(0, 180, 0));
    // Behind the camera, so it must add no vertices either.
    Solid("Behind", Mesh::CreateQuadXY({2, 2}), {0, 0, -4}, Color::Yellow());
    // A lower sorting order goes under everything, however near (a floor under what stands on it).
    Solid("Floor", Mesh::CreateQuadXY({2, 2}), {0, 0, 4}, Color::White())->SetSortingOrder(-1);

    DrawList list;
    Renderer::BuildDrawList(list);
    auto runs = Triangles(list);
    ASSERT_EQ(runs.size(), 1u);  // one untextured run
    // Three visible quads, each with two triangles of three vertices of their own: 3 * 6 = 18.
    ASSERT_EQ(runs[0]->Vertices.size(), 18u);
    // The floor comes first because of its sorting order; by depth alone, at 4, it would be drawn
    // after the red quad at 5.
    for (int i = 0; i < 6; ++i) ExpectColour(runs[0]->Vertices[static_cast<std::size_t>(i)].Colour, Color::White());
    for (int i = 6; i < 12; ++i) ExpectColour(runs[0]->Vertices[static_cast<std::size_t>(i)].Colour, Color::Blue());
    for (int i = 12; i < 18; ++i) ExpectColour(runs[0]->Vertices[static_cast<std::size_t>(i)].Colour, Color::Red());
    // The near quad spans 2 units at depth 5: 80 pixels.
    float minX = 1e9f, maxX = -1e9f;
    for (int i = 12; i < 18; ++i) {
        minX = std::min(minX, runs[0]->Vertices[static_cast<std::size_t>(i)].Position.x);
        maxX = std::max(maxX, runs[0]->Vertices[static_cast<std::size_t>(i)].Position.x);
    }
    EXPECT_NEAR(maxX - minX, 80, 1e-3f);
}

TEST_F(PerspectiveTest, ABoxShowsOnlyTheFacesTowardsTheCamera) {
    // The view direction points from (3, 3, -3) back to the origin, so the +x, +y and -z faces are
    // the ones in sight.
    MakeCamera(400, 400, 60, {3, 3, -3}, Quaternion::LookRotation(Vector3(-1, -1, 1).Normalized()));
    Solid("Box", Mesh::CreateBox({1, 1, 1}), {0, 0, 0}, Color::White());
    DrawList list;
    Renderer::BuildDrawList(list);
    auto runs = Triangles(list);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0]->Vertices.size(), 3u * 2 * 3);  // three faces seen from a corner
}

TEST_F(PerspectiveTest, LitFacesTakeTheAmbientLightAndEachLightByItsAngle) {
    RenderSettings::SetAmbientMode(AmbientMode::Flat);
    RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1});
    auto* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetRotation(Quaternion::Euler(90, 0, 0));  // shining straight down
    // Left at its defaults, the light adds 1 to each channel on a face that meets it squarely.
    sun->AddComponent<Light>();
    const Color albedo{1, 0.5f, 0, 0.5f};
    ExpectColour(RenderSettings::Shade(albedo, Vector3::Up()), {1, 0.6f, 0, 0.5f});  // 1.2 light, clamped
    // A side face is at right angles to the light and a downward one faces away. Both get the
    // ambient 0.2 alone, so a negative angle term must not darken them.
    ExpectColour(RenderSettings::Shade(albedo, Vector3::Right()), {0.2f, 0.1f, 0, 0.5f});
    ExpectColour(RenderSettings::Shade(albedo, Vector3::Down()), {0.2f, 0.1f, 0, 0.5f});
    // At 45 degrees the light adds 0.7071 to the ambient 0.2, giving 0.9071, and half of that for
    // green. Alpha stays 0.5 because light does not scale it.
    ExpectColour(RenderSettings::Shade(albedo, Vector3(1, 1, 0).Normalized()), {0.9071f, 0.4536f, 0, 0.5f});
    // A light on an inactive object must stop counting at once.
    sun->SetActive(false);
    ExpectColour(RenderSettings::Shade(albedo, Vector3::Up()), {0.2f, 0.1f, 0, 0.5f});

    // The gradient: sky above, equator at the sides, ground below, blended between.
    RenderSettings::SetAmbientMode(AmbientMode::Trilight);
    RenderSettings::SetAmbientSkyColor({0.8f, 0.8f, 1, 1});
    RenderSettings::SetAmbientEquatorColor({0.4f, 0.4f, 0.4f, 1});
    RenderSettings::SetAmbientGroundColor({0.2f, 0.1f, 0, 1});
    ExpectColour(RenderSettings::AmbientAt(Vector3::Up()), {0.8f, 0.8f, 1, 1});
    ExpectColour(RenderSettings::AmbientAt(Vector3::Forward()), {0.4f, 0.4f, 0.4f, 1});
    ExpectColour(RenderSettings::AmbientAt(Vector3::Down()), {0.2f, 0.1f, 0, 1});
    // The direction is deliberately not of unit length: its y of 0.5 is used as the blend, halfway
    // from equator to sky, so blue is (0.4 + 1) / 2 = 0.7.
    ExpectColour(RenderSettings::AmbientAt(Vector3(0, 0.5f, 0)), {0.6f, 0.6f, 0.7f, 1});

    // The skybox lights with its own colours once the environment is recomputed.
    RenderSettings::SetAmbientMode(AmbientMode::Skybox);
    RenderSettings::SetSkybox(std::make_shared<Skybox>(Color(1, 1, 1, 1), Color(0.5f, 0.5f, 0.5f, 1), Color::Black()));
    RenderSettings::SetAmbientIntensity(0.5f);
    // Comes after the skybox and the intensity are set, because the skybox ambient is worked out
    // from both at this point.
    RenderSettings::UpdateEnvironment();
    // The intensity of 0.5 scales all four channels, alpha included. Sideways it scales the
    // horizon colour: 0.5 * 0.5 = 0.25.
    ExpectColour(RenderSettings::AmbientAt(Vector3::Up()), {0.5f, 0.5f, 0.5f, 0.5f});
    ExpectColour(RenderSettings::AmbientAt(Vector3::Left()), {0.25f, 0.25f, 0.25f, 0.5f});
}

TEST_F(PerspectiveTest, ASkyboxCameraClearsToTheSkyGradientAndLitMeshesAreShaded) {
    Camera* camera = MakeCamera(400, 400, 90);
    camera->SetClearFlags(CameraClearFlags::Skybox);
    // The colours go in as top, horizon and bottom, and the vertex checks below rely on that
    // order.
    RenderSettings::SetSkybox(std::make_shared<Skybox>(Color::Blue(), Color::White(), Color::Green()));
    RenderSettings::SetAmbientMode(AmbientMode::Flat);
    RenderSettings::SetAmbientLight({0.5f, 0.5f, 0.5f, 1});
    Solid("Wall", Mesh::CreateQuadXY({2, 2}), {0, 0, 5}, Color::White(), true);

    DrawList list;
    Renderer::BuildDrawList(list);
    ASSERT_FALSE(list.Empty());
    ASSERT_TRUE(std::holds_alternative<DrawClear>(list.Commands().front()));
    // The clear is expected in white, the same as the sky's horizon colour.
    ExpectColour(std::get<DrawClear>(list.Commands().front()).Colour, Color::White());
    auto runs = Triangles(list);
    // The sky and the wall stay separate runs, with the sky first so that the wall covers it.
    ASSERT_EQ(runs.size(), 2u);
    // The backdrop: bottom, horizon and top rows across the viewport.
    ASSERT_EQ(runs[0]->Vertices.size(), 6u);
    ExpectColour(runs[0]->Vertices[0].Colour, Color::Green());
    // The camera looks level, so the horizon falls on the middle row of the 400-pixel screen.
    EXPECT_EQ(runs[0]->Vertices[2].Position.y, 200);
    ExpectColour(runs[0]->Vertices[5].Colour, Color::Blue());
    EXPECT_EQ(runs[0]->Vertices[5].Position.y, 400);
    // The wall faces the camera, away from any light: the flat ambient alone.
    ExpectColour(runs[1]->Vertices[0].Colour, {0.5f, 0.5f, 0.5f, 1});
}

}  // namespace
