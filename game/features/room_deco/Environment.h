#pragma once
// The scene's lighting for the puzzle game and for the rooms, and the switch between them.
#include <memory>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Lighting.h"
#include "game/foundation/core/SceneSingleton.h"

namespace Game {

enum class EnvironmentType { MainGame = 0, MetaGame = 1 };
enum class EnvironmentLightMode { Skybox = 0, Gradient = 1, Color = 2 };

// One look of the scene's lighting, applied by its light mode (see EnvironmentController).
class EnvironmentSettings : public engine::Object {
public:
    std::shared_ptr<engine::Skybox> SkyboxMaterial;
    EnvironmentLightMode LightMode = EnvironmentLightMode::Skybox;
    float AmbientIntensity = 1.0f;
    engine::Color AmbientSkyColor{0.21f, 0.23f, 0.26f, 1};
    engine::Color AmbientEquatorColor{0.11f, 0.12f, 0.13f, 1};
    engine::Color AmbientGroundColor{0.05f, 0.04f, 0.04f, 1};
    engine::Color AmbientLightColor{0.21f, 0.23f, 0.26f, 1};
    engine::AmbientMode AmbientMode = engine::AmbientMode::Skybox;
    engine::DefaultReflectionMode DefaultReflectionMode = engine::DefaultReflectionMode::Skybox;
    int DefaultReflectionResolution = 128;
    float ReflectionIntensity = 1.0f;
    int ReflectionBounces = 1;

    // Puts these settings into the scene's lighting.
    void Apply() const;
};

// An environment: its main light's object and its lighting settings.
struct Environment {
    engine::Ref<engine::GameObject> directionalLight;
    std::shared_ptr<EnvironmentSettings> environmentSettings;
};

class EnvironmentController : public SceneSingleton<EnvironmentController> {
public:
    void SetEnvironments(Environment mainGame, Environment metaGame) {
        _mainGameEnvironment = std::move(mainGame);
        _metaGameEnvironment = std::move(metaGame);
    }

    // Applies the chosen environment's settings; then only its light is on.
    void ChangeEnvironment(EnvironmentType environmentType);
    void SetMainEnvironment() { ChangeEnvironment(EnvironmentType::MainGame); }
    void SetMetaEnvironment() { ChangeEnvironment(EnvironmentType::MetaGame); }

    EnvironmentType Current() const { return _current; }

private:
    Environment _mainGameEnvironment;
    Environment _metaGameEnvironment;
    EnvironmentType _current = EnvironmentType::MainGame;
};

}  // namespace Game
