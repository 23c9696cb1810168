/*
 * Creates the room game's scene objects in one pass and returns pointers to their components. The
 * lights come first because the environments refer to them, and the framing and provider come
 * before the controller that is set up with both. The stage is left in its puzzle state, with the
 * main game's environment chosen and the room camera disabled.
 */
#include "game/features/room_deco/RoomStage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "game/features/room_deco/Environment.h"
#include "game/features/room_deco/Framing.h"
#include "game/features/room_deco/MetaGameController.h"
#include "game/features/room_deco/PositionConverter.h"
#include "game/features/room_deco/RoomProvider.h"

namespace Game {

namespace {

// Only the rotation is set, as the angle is what aims the light. Returns the object rather than
// the light component, because an Environment refers to the object.
engine::GameObject* MakeLight(const std::string& name, engine::Vector3 euler, engine::Color colour, float intensity) {
    auto* object = engine::GameObject::Create(name);
    object->GetTransform()->SetRotation(engine::Quaternion::Euler(euler));
    auto* light = object->AddComponent<engine::Light>();
    light->SetColor(colour);
    light->SetIntensity(intensity);
    return object;
}

}  // namespace

// The result owns nothing: its pointers lead to components of the scene objects made here and are
// good only as long as those objects live.
RoomStage BuildRoomStage() {
    RoomStage stage;

    // The puzzle game: flat and even, its light from straight above.
    auto mainSettings = std::make_shared<EnvironmentSettings>();
    mainSettings->LightMode = EnvironmentLightMode::Color;
    mainSettings->AmbientMode = engine::AmbientMode::Flat;
    mainSettings->AmbientLightColor = {0.9f, 0.9f, 0.9f, 1};
    // The rooms: a warm sun through the window side, a sky-coloured fill from the skybox.
    auto metaSettings = std::make_shared<EnvironmentSettings>();
    metaSettings->LightMode = EnvironmentLightMode::Skybox;
    metaSettings->AmbientMode = engine::AmbientMode::Skybox;
    metaSettings->SkyboxMaterial =
        std::make_shared<engine::Skybox>(engine::Color(0.55f, 0.72f, 0.95f, 1), engine::Color(0.93f, 0.9f, 0.86f, 1),
                                         engine::Color(0.62f, 0.58f, 0.55f, 1));
    metaSettings->AmbientIntensity = 0.62f;

    Environment mainGame{
        engine::Ref<engine::GameObject>(MakeLight("MainGameLight", {90, 0, 0}, engine::Color::White(), 0.2f)),
        mainSettings};
    Environment metaGame{
        engine::Ref<engine::GameObject>(MakeLight("RoomLight", {42, -25, 0}, engine::Color(1, 0.95f, 0.86f, 1), 0.55f)),
        metaSettings};
    auto* environmentObject = engine::GameObject::Create("EnvironmentController");
    stage.Environment = environmentObject->AddComponent<EnvironmentController>();
    // The pair must be handed over before the switch below can pick one of them by type.
    stage.Environment->SetEnvironments(mainGame, metaGame);
    stage.Environment->ChangeEnvironment(EnvironmentType::MainGame);

    // Looks along +z and down at the rooms' open corner; the framing moves it no nearer.
    auto* cameraObject = engine::GameObject::Create("RoomCamera");
    // The x matches RoomProvider's default offset, so the camera faces the room's origin squarely;
    // change both together. It stands about 11.2 units in front of that origin, and the 17 degree
    // pitch drops the view line by about 3.4 over that distance, so it passes roughly 2 units
    // above the origin.
    cameraObject->GetTransform()->SetPosition({-3.544f, 5.4f, -12.6f});
    cameraObject->GetTransform()->SetRotation(engine::Quaternion::Euler(17, 0, 0));
    stage.Camera = cameraObject->AddComponent<engine::Camera>();
    stage.Camera->SetProjection(engine::CameraProjection::Perspective);
    stage.Camera->SetFieldOfView(50);
    stage.Camera->SetClearFlags(engine::CameraClearFlags::Skybox);
    // Added to the camera's object so that both share one transform.
    stage.Framing = cameraObject->AddComponent<FramingController>();

    auto* providerObject = engine::GameObject::Create("RoomProvider");
    stage.Provider = providerObject->AddComponent<RoomProvider>();

    auto* controllerObject = engine::GameObject::Create("MetaGameController");
    stage.Controller = controllerObject->AddComponent<MetaGameController>();
    stage.Controller->Setup(stage.Framing, stage.Provider);

    auto* converterObject = engine::GameObject::Create("PositionConverter");
    stage.Converter = converterObject->AddComponent<PositionConverter>();
    stage.Converter->SetCameras(stage.Camera, nullptr);

    // Runs after Setup, when the controller already has its framing and provider.
    stage.Controller->DisableRoomCamera();
    return stage;
}

}  // namespace Game
