/*
 * Checks how the puzzle camera is fitted to the board, by a given aspect, by the screen or by a
 * play area that a callback supplies. Setup makes the first fit; after that a changed window or
 * area is picked up within a frame without another call. Aspect means height divided by width
 * throughout. The camera is reached through the static MainCamera, which has to be cleared on an
 * application reload.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/play/presentation/CameraController.h"
#include "tests/support/EngineFixture.h"

using namespace Game;

namespace {

class CameraControllerTest : public enginetest::EngineTest {
protected:
    CameraController* MakeCamera() {
        auto* object = engine::GameObject::Create("PuzzleCamera");
        object->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
        // The camera sits above the board and is turned to look down, so world z runs up the
        // screen.
        object->GetTransform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        object->AddComponent<engine::Camera>();
        return object->AddComponent<CameraController>();
    }
};

}  // namespace

TEST_F(CameraControllerTest, FitsTheBoardToTheScreenAndKeepsRoomForTheBanner) {
    struct Case {
        const char* screen;
        float aspect;
        float size;
        float z;
    };
    // On the tall screens the width decides: the size is 6 times the aspect, so 16 / 9 * 6 =
    // 10.6667 and 19.5 / 9 * 6 = 13. The other sizes do not follow that product, and from square
    // to landscape the camera also moves to z = -1.5.
    const Case cases[] = {
        {"portrait 9:16", 16.0f / 9.0f, 10.6667f, 0.0f},
        {"portrait 9:19.5", 19.5f / 9.0f, 13.0f, 0.0f},
        {"tablet 3:4", 4.0f / 3.0f, 10.5974f, 0.0f},
        {"landscape 16:9", 9.0f / 16.0f, 10.0f, -1.5f},
        {"square", 1.0f, 10.0f, -1.5f},
    };
    auto* controller = MakeCamera();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        controller->Setup(c.aspect);
        EXPECT_NEAR(CameraController::MainCamera()->OrthographicSize(), c.size, 1e-3f);
        auto p = controller->GetTransform()->Position();
        EXPECT_NEAR(p.z, c.z, 1e-4f);
        EXPECT_FLOAT_EQ(p.y, 10.0f);  // x and y stay
    }
    // An empty board still gives a size of 2, not 0.
    EXPECT_FLOAT_EQ(CameraController::CalcFit({0, 0}, 16.0f / 9.0f).OrthographicSize, 2.0f);
    EXPECT_FLOAT_EQ(CameraController::CalcFit({0, 0}, 16.0f / 9.0f).CameraZ, 0.0f);

    engine::Screen::SetSize(1080, 1920);
    // Without an argument the aspect comes from the screen, 1920 / 1080, so the size is that of
    // the first case.
    controller->Setup();
    EXPECT_NEAR(CameraController::MainCamera()->OrthographicSize(), 10.6667f, 1e-3f);

    controller->RemoveCullingMask(9);
    EXPECT_FALSE(CameraController::MainCamera()->Draws(9));
    controller->AddCullingMask(9);
    EXPECT_TRUE(CameraController::MainCamera()->Draws(9));

    // The puzzle camera is forgotten when the application reloads.
    engine::Application::RunOnLoadResets();
    EXPECT_EQ(CameraController::MainCamera(), nullptr);
}

TEST_F(CameraControllerTest, FitsTheBoardToThePlayAreaAndAgainWhenTheWindowChanges) {
    engine::Screen::SetSize(540, 960);
    auto* controller = MakeCamera();
    auto* camera = CameraController::MainCamera();
    // Under a 150-pixel header.
    std::optional<engine::Rect> area = engine::Rect(0, 0, 540, 810);
    // The callback holds a reference to area, so assigning to the variable later changes what the
    // controller reads.
    controller->SetPlayAreaSource([&area] { return area; });
    controller->Setup();
    // The aspect is that of the area, 810 / 540 = 1.5, not that of the whole screen.
    EXPECT_NEAR(camera->OrthographicSize(), CameraController::CalcFit({10, 15}, 810.0f / 540.0f).OrthographicSize,
                1e-4f);
    EXPECT_NEAR(camera->PixelRect().height, 810.0f, 1e-3f);
    EXPECT_NEAR(camera->PixelRect().y, 0.0f, 1e-3f);
    // The board's top edge with its frame margin stays under the header.
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, 8.5f}).y, 810.0f);

    struct Case {
        const char* label;
        std::optional<engine::Rect> area;
        engine::Rect expected;
    };
    // In the second case the area spans x from -20 to 580 and y from 100 to 2100. Cut to 540 x 960
    // that leaves the full width and 960 - 100 = 860 in height.
    const Case cases[] = {
        {"no area: the whole screen", std::nullopt, {0, 0, 540, 960}},
        {"cut to the screen", engine::Rect(-20, 100, 600, 2000), {0, 100, 540, 860}},
        {"nothing left: the whole screen", engine::Rect(0, 0, 540, 0), {0, 0, 540, 960}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        area = c.area;
        EXPECT_EQ(controller->PlayArea(), c.expected);
    }

    // A resized window is fitted again at the end of the next frame, as is a changed area.
    area = engine::Rect(0, 0, 960, 430);
    engine::Screen::SetSize(960, 540);
    _frames.Step(1);
    EXPECT_NEAR(camera->OrthographicSize(), CameraController::CalcFit({10, 15}, 430.0f / 960.0f).OrthographicSize,
                1e-4f);
    // In landscape z does not depend on the exact aspect, so 0.5 serves for 430 / 960, which is
    // about 0.45.
    EXPECT_NEAR(controller->GetTransform()->Position().z, CameraController::CalcFit({10, 15}, 0.5f).CameraZ, 1e-4f);
    EXPECT_NEAR(camera->PixelRect().height, 430.0f, 1e-3f);
    // Here the screen keeps its size and only the area changes, which must be enough for a new
    // fit.
    area = engine::Rect(0, 0, 960, 400);
    _frames.Step(1);
    EXPECT_NEAR(camera->PixelRect().height, 400.0f, 1e-3f);
}
