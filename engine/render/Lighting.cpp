/*
 * Holds the scene's lighting in one settings object and one list of enabled lights, both shared by
 * the whole program, and works out face colours from them. The RenderSettings setters only store
 * values. UpdateEnvironment copies the skybox's colours into the probe colours that AmbientAt
 * reads in Skybox mode, so it has to run after the skybox or the intensity changes. Shade starts
 * from AmbientAt and adds what each active light gives. Lights put themselves on the list when
 * enabled and take themselves off when disabled or destroyed.
 */
#include "engine/render/Lighting.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// The default probe colours equal the default Skybox's colours at intensity 1, so Skybox mode
// gives matching light even before the first UpdateEnvironment. Change them together.
struct Settings {
    AmbientMode Mode = AmbientMode::Skybox;
    float Intensity = 1.0f;
    Color Sky{0.21f, 0.23f, 0.26f, 1};
    Color Equator{0.11f, 0.12f, 0.13f, 1};
    Color Ground{0.05f, 0.04f, 0.04f, 1};
    std::shared_ptr<Skybox> SkyboxAsset = std::make_shared<Skybox>();
    // What Skybox mode lights with, taken from the skybox by UpdateEnvironment.
    Color ProbeSky{0.45f, 0.62f, 0.9f, 1};
    Color ProbeEquator{0.85f, 0.88f, 0.92f, 1};
    Color ProbeGround{0.35f, 0.33f, 0.31f, 1};
    DefaultReflectionMode Reflection = DefaultReflectionMode::Skybox;
    int ReflectionResolution = 128;
    float ReflectionIntensity = 1.0f;
    int ReflectionBounces = 1;
    std::shared_ptr<Object> CustomReflection;
};

// Built on the first call, so code that runs during static initialisation can use it in any order.
Settings& S() {
    static Settings settings;
    return settings;
}

// Plain pointers that own nothing: a light must leave this list before its memory goes.
std::vector<Light*>& Lights() {
    static std::vector<Light*> lights;
    return lights;
}

// Loading starts from default settings and an empty list, so no light from an earlier run stays
// registered.
ENGINE_ON_APPLICATION_LOAD("render.lighting", [] {
    RenderSettings::Reset();
    Lights().clear();
});

// Sky above, equator at the sides, ground below, blended by the normal's height.
Color Blend(const Color& sky, const Color& equator, const Color& ground, const Vector3& normal) {
    // The height picks the blend: 0.5 is halfway from equator to sky, -0.25 is a quarter of the
    // way from equator to ground, and 0 is the equator colour itself. Clamping keeps a normal
    // slightly longer than 1 in range.
    const float up = Mathf::Clamp(normal.y, -1.0f, 1.0f);
    return up >= 0 ? Color::Lerp(equator, sky, up) : Color::Lerp(equator, ground, -up);
}

}  // namespace

AmbientMode RenderSettings::GetAmbientMode() { return S().Mode; }
void RenderSettings::SetAmbientMode(AmbientMode mode) { S().Mode = mode; }
float RenderSettings::AmbientIntensity() { return S().Intensity; }
void RenderSettings::SetAmbientIntensity(float intensity) { S().Intensity = intensity; }
Color RenderSettings::AmbientSkyColor() { return S().Sky; }
void RenderSettings::SetAmbientSkyColor(const Color& colour) { S().Sky = colour; }
Color RenderSettings::AmbientEquatorColor() { return S().Equator; }
void RenderSettings::SetAmbientEquatorColor(const Color& colour) { S().Equator = colour; }
Color RenderSettings::AmbientGroundColor() { return S().Ground; }
void RenderSettings::SetAmbientGroundColor(const Color& colour) { S().Ground = colour; }
Color RenderSettings::AmbientLight() { return S().Sky; }
void RenderSettings::SetAmbientLight(const Color& colour) { S().Sky = colour; }
// Refers to the stored pointer itself, so a kept reference shows the new skybox after SetSkybox or
// Reset.
const std::shared_ptr<Skybox>& RenderSettings::GetSkybox() { return S().SkyboxAsset; }
void RenderSettings::SetSkybox(std::shared_ptr<Skybox> skybox) { S().SkyboxAsset = std::move(skybox); }
DefaultReflectionMode RenderSettings::GetDefaultReflectionMode() { return S().Reflection; }
void RenderSettings::SetDefaultReflectionMode(DefaultReflectionMode mode) { S().Reflection = mode; }
int RenderSettings::DefaultReflectionResolution() { return S().ReflectionResolution; }
void RenderSettings::SetDefaultReflectionResolution(int resolution) { S().ReflectionResolution = resolution; }
float RenderSettings::ReflectionIntensity() { return S().ReflectionIntensity; }
void RenderSettings::SetReflectionIntensity(float intensity) { S().ReflectionIntensity = intensity; }
int RenderSettings::ReflectionBounces() { return S().ReflectionBounces; }
void RenderSettings::SetReflectionBounces(int bounces) { S().ReflectionBounces = bounces; }
const std::shared_ptr<Object>& RenderSettings::CustomReflection() { return S().CustomReflection; }
void RenderSettings::SetCustomReflection(std::shared_ptr<Object> reflection) {
    S().CustomReflection = std::move(reflection);
}

void RenderSettings::UpdateEnvironment() {
    auto& s = S();
    // With no skybox the probe colours stay as they were.
    if (!s.SkyboxAsset) return;
    // The intensity is multiplied in here and nowhere else, so Trilight and Flat ignore it.
    s.ProbeSky = s.SkyboxAsset->Top * s.Intensity;
    s.ProbeEquator = s.SkyboxAsset->Horizon * s.Intensity;
    s.ProbeGround = s.SkyboxAsset->Bottom * s.Intensity;
}

Color RenderSettings::AmbientAt(const Vector3& normal) {
    const auto& s = S();
    switch (s.Mode) {
        case AmbientMode::Skybox: return Blend(s.ProbeSky, s.ProbeEquator, s.ProbeGround, normal);
        case AmbientMode::Trilight: return Blend(s.Sky, s.Equator, s.Ground, normal);
        case AmbientMode::Flat: break;
    }
    return s.Sky;
}

Color RenderSettings::Shade(const Color& albedo, const Vector3& normal) {
    Color light = AmbientAt(normal);
    for (const Light* l : Light::All()) {
        // Direction is the way the light travels, hence the minus sign: light going (0, -1, 0)
        // onto a face with normal (0, 1, 0) gives 1. The normal must have length 1 for this to be
        // the cosine.
        const float facing = -Vector3::Dot(normal, l->Direction());
        // A light behind the face is skipped; its negative value would darken what the others add.
        if (facing > 0) light = light + l->GetColor() * (l->Intensity() * facing);
    }
    // Several lights can add up to more than 1, so each channel is limited after the
    // multiplication: albedo 0.5 under light 3 gives 1, not 1.5.
    return {Mathf::Clamp01(albedo.r * light.r), Mathf::Clamp01(albedo.g * light.g), Mathf::Clamp01(albedo.b * light.b),
            albedo.a};
}

void RenderSettings::Reset() { S() = Settings{}; }

Vector3 Light::Direction() const { return (GetTransform()->Rotation() * Vector3::Forward()).Normalized(); }

std::vector<Light*> Light::All() {
    std::vector<Light*> out;
    for (Light* l : Lights())
        if (l->IsActiveAndEnabled()) out.push_back(l);
    return out;
}

void Light::OnEnable() { Lights().push_back(this); }

// Erasing a pointer that isn't listed does nothing, so this and the destructor can both run for
// the same light.
void Light::OnDisable() { std::erase(Lights(), this); }

// Covers a light destroyed while still listed, which would leave All reading freed memory.
Light::~Light() { std::erase(Lights(), this); }

}  // namespace engine
