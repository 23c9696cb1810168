/*
 * Checks the camera's mapping between world points and screen pixels, in both directions. Most
 * tests start from the same orthographic camera looking straight down, then change one thing: the
 * viewport, the roll or the render target. Expected pixels follow from one scale, viewport height
 * divided by twice the orthographic size, with the view centred in the viewport. The third screen
 * component is the depth along the view direction, which is what lets a screen point be turned
 * back into a world point.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class CameraTest : public enginetest::EngineTest {
protected:
    // The board camera: 20 units above the origin looking straight down, 15 units tall on a
    // 540 x 960 screen (64 pixels per unit).
    Camera* BoardCamera() {
        // The height sets the scale: 960 / (2 * 7.5) = 64 pixels per unit, so the expected numbers
        // below depend on this size.
        Screen::SetSize(540, 960);
        auto* object = GameObject::Create("Board Camera");
        object->GetTransform()->SetPosition({0, 20, 0});
        // Pitching by 90 degrees turns the view direction to world -y and leaves world +z pointing
        // up the screen.
        object->GetTransform()->SetRotation(Quaternion::Euler(90, 0, 0));
        auto* camera = object->AddComponent<Camera>();
        camera->SetOrthographicSize(7.5f);
        return camera;
    }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CameraTest, BoardPointsProjectOntoTheScreenAndBack) {
    Camera* camera = BoardCamera();
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 64.0f);
    struct Case {
        Vector3 World;
        Vector3 Screen;
    };
    // World +x is screen right, world +z is screen up, height brings a point nearer.
    const Case cases[] = {
        {{0, 0, 0}, {270, 480, 20}},         {{1, 0, 0}, {334, 480, 20}},        {{0, 0, 1}, {270, 544, 20}},
        {{-4.21875f, 0, -7.5f}, {0, 0, 20}}, {{2, 1.5f, -3}, {398, 288, 18.5f}},
    };
    // For {2, 1.5, -3}: x = 270 + 2 * 64 = 398, y = 480 - 3 * 64 = 288, and depth = 20 - 1.5 =
    // 18.5. Each pair is checked both ways, so an error in either direction shows up by itself.
    for (const auto& c : cases) {
        ExpectNear(camera->WorldToScreenPoint(c.World), c.Screen);
        ExpectNear(camera->ScreenToWorldPoint(c.Screen), c.World);
    }
}

TEST_F(CameraTest, AViewportMapsTheViewOntoItsPartOfTheScreen) {
    Camera* camera = BoardCamera();
    // The lower 810 of 960 pixels, as under a 150-pixel header: 15 units now span 810 pixels.
    camera->SetViewportRect({0, 0, 1, 810.0f / 960.0f});
    // Packs two floats into a vector to reuse the tolerance check; the third component is just
    // padding.
    ExpectNear({camera->PixelRect().x, camera->PixelRect().height, 0}, {0, 810, 0});
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 54.0f);
    EXPECT_FLOAT_EQ(camera->Aspect(), 540.0f / 810.0f);
    const Vector3 cases[][2] = {
        {{0, 0, 0}, {270, 405, 20}},
        {{0, 0, 7.5f}, {270, 810, 20}},
        {{-5, 0, -7.5f}, {0, 0, 20}},
    };
    // World x = -5 lands on the left edge because 5 * 54 = 270, half the screen width.
    for (const auto& c : cases) {
        ExpectNear(camera->WorldToScreenPoint(c[0]), c[1]);
        ExpectNear(camera->ScreenToWorldPoint(c[1]), c[0]);
    }
    // Off the bottom-left corner too.
    camera->SetViewportRect({0.25f, 0.5f, 0.5f, 0.25f});
    // The viewport now covers x 135 to 405 and y 480 to 720, so the view centre lands on (270,
    // 600).
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {270, 600, 20});
    ExpectNear(camera->ScreenToWorldPoint({270, 600, 20}), {0, 0, 0});
}

TEST_F(CameraTest, ScreenRaysGoStraightDownFromTheNearPlane) {
    Camera* camera = BoardCamera();
    // Pixel (334, 544) is 64 right of and 64 above the centre, which is one unit along +x and +z.
    Ray ray = camera->ScreenPointToRay({334, 544});
    ExpectNear(ray.Direction, {0, -1, 0});
    ExpectNear(ray.Origin, {1, 20 - camera->NearClipPlane(), 1});
    // The origin already sits one near-plane distance below the camera, so only the rest of the 20
    // units is left to reach the board.
    ExpectNear(ray.GetPoint(20 - camera->NearClipPlane()), {1, 0, 1});
}

TEST_F(CameraTest, ARolledCameraTurnsTheScreen) {
    // The roll is the right-hand factor, so it applies in the camera's own space before the pitch.
    Camera* camera = BoardCamera();
    // Rolled 90 degrees about its view axis: world +x now reads as screen down or up, never right.
    camera->GetTransform()->SetRotation(Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 0, 90));
    Vector3 p = camera->WorldToScreenPoint({1, 0, 0});
    EXPECT_NEAR(p.x, 270, 1e-3f);
    // Only the distance of 64 pixels is fixed here, not the direction of the turn.
    EXPECT_NEAR(std::fabs(p.y - 480), 64, 1e-3f);
    ExpectNear(camera->ScreenToWorldPoint(p), {1, 0, 0});
}

TEST_F(CameraTest, TargetTextureSetsTheAspectAndMainSkipsIt) {
    Camera* screen = BoardCamera();
    auto* other = GameObject::Create("Capture")->AddComponent<Camera>();
    // A 200 x 100 target gives an aspect of 2 whatever the screen size, while the other camera
    // keeps the screen's own.
    other->SetTargetTexture(std::make_shared<Texture2D>(200, 100));
    EXPECT_FLOAT_EQ(other->Aspect(), 2.0f);
    EXPECT_FLOAT_EQ(screen->Aspect(), 540.0f / 960.0f);
    EXPECT_EQ(Camera::Main(), screen);
    // With the screen camera disabled only the texture camera is left, and it must not be picked
    // as a substitute.
    screen->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
