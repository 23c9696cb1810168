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
};

// An orthographic camera at its transform, looking along the transform's forward (+z) with the
// transform's up as screen up. The board camera sits above the board rotated 90 degrees about X,
// so it looks down the world Y axis: world +x is screen right and world +z is screen up.
// Screen points are pixels from the bottom-left of the target, z the distance in front of the camera.
class Camera : public Component {
public:
    ENGINE_CLONEABLE(Camera)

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

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // `screen.z` is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the near plane, along the view direction (every ray of an orthographic camera is parallel).
    Ray ScreenPointToRay(Vector2 screen) const;
    // Along the camera's forward, from the camera: what "in front" and "behind" sort by.
    float ViewDepth(const Vector3& world) const;
    // World units to screen pixels (the same in x and y); the orthographic size spans the
    // viewport's height.
    float PixelsPerUnit() const;

    // The first enabled camera without a target texture (the one that draws the screen).
    static Camera* Main();
    // Enabled cameras by depth, then by when they were enabled.
    static std::vector<Camera*> AllCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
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
