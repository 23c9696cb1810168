/*
 * Writes a stored lighting look into the engine's global render settings and switches between two
 * such looks. ChangeEnvironment picks the environment, applies its settings and then swaps the
 * directional lights.
 */
#include "game/features/room_deco/Environment.h"

namespace Game {

using engine::RenderSettings;

void EnvironmentSettings::Apply() const {
    // Each mode writes only the values listed under it; the others keep what was set before.
    // Gradient and Color, for example, leave the reflection intensity and resolution as they were.
    switch (LightMode) {
        case EnvironmentLightMode::Skybox:
            RenderSettings::SetAmbientMode(AmbientMode);
            RenderSettings::SetSkybox(SkyboxMaterial);
            RenderSettings::SetAmbientIntensity(AmbientIntensity);
            RenderSettings::SetDefaultReflectionMode(DefaultReflectionMode);
            RenderSettings::SetDefaultReflectionResolution(DefaultReflectionResolution);
            RenderSettings::SetReflectionIntensity(ReflectionIntensity);
            RenderSettings::SetReflectionBounces(ReflectionBounces);
            // Comes last, so that the update works from the new skybox and ambient values.
            RenderSettings::UpdateEnvironment();
            break;
        case EnvironmentLightMode::Gradient:
            RenderSettings::SetAmbientMode(AmbientMode);
            RenderSettings::SetAmbientSkyColor(AmbientSkyColor);
            RenderSettings::SetAmbientEquatorColor(AmbientEquatorColor);
            RenderSettings::SetAmbientGroundColor(AmbientGroundColor);
            RenderSettings::SetDefaultReflectionMode(DefaultReflectionMode);
            RenderSettings::SetCustomReflection(nullptr);
            RenderSettings::SetReflectionBounces(ReflectionBounces);
            break;
        case EnvironmentLightMode::Color:
            RenderSettings::SetAmbientMode(AmbientMode);
            RenderSettings::SetAmbientLight(AmbientLightColor);
            RenderSettings::SetDefaultReflectionMode(DefaultReflectionMode);
            RenderSettings::SetCustomReflection(nullptr);
            RenderSettings::SetReflectionBounces(ReflectionBounces);
            break;
    }
}

void EnvironmentController::ChangeEnvironment(EnvironmentType environmentType) {
    const bool meta = environmentType == EnvironmentType::MetaGame;
    const Environment& chosen = meta ? _metaGameEnvironment : _mainGameEnvironment;
    const Environment& other = meta ? _mainGameEnvironment : _metaGameEnvironment;
    _current = environmentType;
    // An environment without settings leaves the ambient lighting as it is, but the lights below
    // still switch.
    if (chosen.environmentSettings) chosen.environmentSettings->Apply();
    // Off comes before on, so a light object shared by both environments ends up on.
    if (auto* light = other.directionalLight.Get()) light->SetActive(false);
    if (auto* light = chosen.directionalLight.Get()) light->SetActive(true);
}

}  // namespace Game
