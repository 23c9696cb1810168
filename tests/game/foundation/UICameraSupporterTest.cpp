/*
 * Checks that the supporter hands its camera only to a canvas that is in camera space and also on
 * the UI layer; the other two canvases each miss exactly one of these conditions and keep a null
 * camera.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/core/UICameraSupporter.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

TEST(UICameraSupporterTest, OnlyCameraSpaceCanvasesOnTheUILayerGetTheCamera) {
    ResetEngineState();
    auto* camera = GameObject::Create("ui camera")->AddComponent<Camera>();
    auto make = [](const char* name, RenderMode mode, const char* layer) {
        auto* object = GameObject::CreateWith<RectTransform>(name);
        object->SetLayer(LayerMask::NameToLayer(layer));
        auto* canvas = object->AddComponent<Canvas>();
        canvas->SetRenderMode(mode);
        return canvas;
    };
    auto* target = make("dialogs", RenderMode::ScreenSpaceCamera, "UI");
    auto* overlay = make("overlay", RenderMode::ScreenSpaceOverlay, "UI");
    auto* elsewhere = make("board ui", RenderMode::ScreenSpaceCamera, "Default");
    GameObject::Create("supporter")->AddComponent<Game::UICameraSupporter>()->SetUICamera(camera);
    // The canvases exist before the supporter is created, and one tick runs before the cameras are
    // read, so the result covers a full pass of the loop.
    PlayerLoop::Tick(0.05);
    EXPECT_EQ(target->WorldCamera(), camera);
    EXPECT_EQ(overlay->WorldCamera(), nullptr);
    EXPECT_EQ(elsewhere->WorldCamera(), nullptr);
    ResetEngineState();
}
