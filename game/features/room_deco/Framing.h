#pragma once
// Fitting the room camera so every framing target of the scene is in view.
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace Game {

// A point the room camera must keep in view.
class FramingTarget : public engine::Component {
public:
    ENGINE_CLONEABLE(FramingTarget)

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    engine::Vector3 Position() const;

private:
    float _radius = 0.1f;  // only the size of its marker in tools
};

// The closed-form fit of a perspective camera to a set of points, all in the camera's own space
// (x right, y up, z forward): the camera-space point from which every point lies inside the
// view horizontally and vertically, with the frustum's edges touching the outermost ones.
// nullopt for no points or a field of view that is not between 0 and 180 degrees.
std::optional<engine::Vector3> FitCameraInViewSpace(const std::vector<engine::Vector3>& viewPoints,
                                                    float fieldOfViewDegrees, float aspect);

// Where the camera goes given the fitted world point: back to its default position when the fit
// lies beyond it (greater z); else the fit's x and z at the camera's current height.
engine::Vector3 ChooseFramedPosition(const engine::Vector3& fittedWorld, const engine::Vector3& current,
                                     const engine::Vector3& defaultPosition);

// Sits on the room camera's object.
class FramingController : public engine::Component {
public:
    ENGINE_CLONEABLE(FramingController)

    bool FocusOnAlways() const { return _focusOnAlways; }
    void SetFocusOnAlways(bool value) { _focusOnAlways = value; }
    const engine::Vector3& DefaultPosition() const { return _defaultPosition; }
    engine::Camera* GetCamera() const;

    // Fits the camera to the scene's framing targets; none: the camera stays.
    void Focus();
    // The camera back at its default position.
    void Reset();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> _camera;
    engine::Vector3 _defaultPosition;
    bool _focusOnAlways = false;
};

}  // namespace Game
