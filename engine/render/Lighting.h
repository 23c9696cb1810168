#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

// A sky drawn as a vertical gradient behind a camera that clears to the skybox, and the light it
// throws on the scene when the ambient light comes from the sky.
class Skybox : public Object {
public:
    Skybox() = default;
    Skybox(Color top, Color horizon, Color bottom) : Top(top), Horizon(horizon), Bottom(bottom) {}

    Color Top{0.45f, 0.62f, 0.9f, 1};
    Color Horizon{0.85f, 0.88f, 0.92f, 1};
    Color Bottom{0.35f, 0.33f, 0.31f, 1};
};

// Where the scene's ambient light comes from.
enum class AmbientMode {
    Skybox,    // the skybox's colours, taken when the environment lighting is recomputed
    Trilight,  // sky, equator and ground colours blended by which way a face looks
    Flat,      // one colour from every side
};

// Stored for the rooms' settings; this renderer draws no reflections.
enum class DefaultReflectionMode { Skybox, Custom };

// The scene's lighting: the ambient light every lit face gets, the sky behind skybox cameras
// and the reflection settings. Reset to its defaults when the application loads.
class RenderSettings {
public:
    static AmbientMode GetAmbientMode();
    static void SetAmbientMode(AmbientMode mode);
    static float AmbientIntensity();
    static void SetAmbientIntensity(float intensity);
    static Color AmbientSkyColor();
    static void SetAmbientSkyColor(const Color& colour);
    static Color AmbientEquatorColor();
    static void SetAmbientEquatorColor(const Color& colour);
    static Color AmbientGroundColor();
    static void SetAmbientGroundColor(const Color& colour);
    // The flat colour (Flat mode); the same as the sky colour, as in Trilight.
    static Color AmbientLight();
    static void SetAmbientLight(const Color& colour);
    static const std::shared_ptr<Skybox>& GetSkybox();
    static void SetSkybox(std::shared_ptr<Skybox> skybox);

    static DefaultReflectionMode GetDefaultReflectionMode();
    static void SetDefaultReflectionMode(DefaultReflectionMode mode);
    static int DefaultReflectionResolution();
    static void SetDefaultReflectionResolution(int resolution);
    static float ReflectionIntensity();
    static void SetReflectionIntensity(float intensity);
    static int ReflectionBounces();
    static void SetReflectionBounces(int bounces);
    static const std::shared_ptr<Object>& CustomReflection();
    static void SetCustomReflection(std::shared_ptr<Object> reflection);

    // Takes the skybox's colours (times the ambient intensity) as the light Skybox mode gives;
    // until then Skybox mode keeps what it last took.
    static void UpdateEnvironment();

    // The ambient light on a face whose world normal is `normal`.
    static Color AmbientAt(const Vector3& normal);
    // A face of colour `albedo` facing `normal`, lit by the ambient light and every enabled
    // directional light (Lambert: each light by the cosine of its angle to the face). Alpha stays.
    static Color Shade(const Color& albedo, const Vector3& normal);

    static void Reset();
};

// A directional light: shines along its transform's forward on everything lit.
class Light : public Component {
public:
    ENGINE_CLONEABLE(Light)

    const Color& GetColor() const { return _colour; }
    void SetColor(const Color& colour) { _colour = colour; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    // The way the light travels, in world space.
    Vector3 Direction() const;

    // Enabled lights on active objects, in the order they were enabled.
    static std::vector<Light*> All();

    ~Light() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _colour = Color::White();
    float _intensity = 1.0f;
};

}  // namespace engine
