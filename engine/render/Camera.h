#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Ray.h"
#include "engine/render/Texture2D.h"

namespace engine {

enum class CameraClearFlags {
    SolidColor,  // fill the target with the background colour first
    Nothing,     // draw over what earlier cameras drew
    Skybox,      // fill the target with the scene's skybox gradient (RenderSettings)
};

enum class CameraProjection { Orthographic, Perspective };

// A camera at its transform, looking along the transform's forward (+z) with the transform's up
// as screen up. Orthographic by default: the board camera sits above the board rotated 90 degrees
// about X, so it looks down the world Y axis: world +x is screen right and world +z is screen up.
// Screen points are pixels from the bottom-left of the target, z the distance in front of the camera.
//
// A perspective camera (the rooms) projects through its vertical field of view. Its meshes are
// drawn triangle by triangle, sorted farthest first on the CPU (no depth buffer): right for
// separate convex solids, wrong where two triangles cross each other. A triangle with a corner
// behind the near plane is dropped, not clipped.
class Camera : public Component {
public:
    ENGINE_CLONEABLE(Camera)

    CameraProjection Projection() const { return _projection; }
    void SetProjection(CameraProjection projection) { _projection = projection; }
    bool Orthographic() const { return _projection == CameraProjection::Orthographic; }
    // The perspective camera's vertical field of view, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    // Half the view's height in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Cameras draw in ascending depth.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // Bit n set: objects on layer n are drawn.
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    bool Draws(int layer) const { return layer >= 0 && layer < 32 && (_cullingMask >> layer) & 1u; }
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    const Color& BackgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& colour) { _background = colour; }
    float NearClipPlane() const { return _near; }
    float FarClipPlane() const { return _far; }
    void SetClipPlanes(float nearPlane, float farPlane) {
        _near = nearPlane;
        _far = farPlane;
    }

    // With a target texture the camera draws into it each frame instead of onto the screen.
    const std::shared_ptr<Texture2D>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<Texture2D> texture) { _target = std::move(texture); }

    // The target's size: the texture's, else the screen's.
    int PixelWidth() const;
    int PixelHeight() const;
    // The part of the target the view is mapped onto, in fractions of the target (0..1 from the
    // bottom-left; the whole target by default). Drawing is not cut at its edges: what leaves it
    // is drawn over what lies around it.
    const Rect& ViewportRect() const { return _viewport; }
    void SetViewportRect(const Rect& viewport) { _viewport = viewport; }
    // The viewport in target pixels.
    Rect PixelRect() const;
    // Width over height of the viewport.
    float Aspect() const;

    // Camera space: x right, y up, z forward, from the camera's position.
    Vector3 WorldToViewPoint(const Vector3& world) const;
    Vector3 ViewToWorldPoint(const Vector3& view) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // `screen.z` is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the near plane, along the view direction (every ray of an orthographic camera is
    // parallel; a perspective camera's rays fan out from its position).
    Ray ScreenPointToRay(Vector2 screen) const;
    // Along the camera's forward, from the camera: what "in front" and "behind" sort by.
    float ViewDepth(const Vector3& world) const;
    // World units to screen pixels (the same in x and y); the orthographic size spans the
    // viewport's height.
    float PixelsPerUnit() const;
    // The same for something `depth` in front of the camera (perspective shrinks with distance;
    // 0 at or behind the camera).
    float PixelsPerUnitAt(float depth) const;

    // The first enabled camera without a target texture (the one that draws the screen).
    static Camera* Main();
    // Enabled cameras by depth, then by when they were enabled.
    static std::vector<Camera*> AllCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CameraProjection _projection = CameraProjection::Orthographic;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _depth = 0.0f;
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    Color _background{0.19f, 0.3f, 0.47f, 1.0f};
    float _near = 0.3f;
    float _far = 1000.0f;
    std::shared_ptr<Texture2D> _target;
    Rect _viewport{0, 0, 1, 1};
};

}  // namespace engine
