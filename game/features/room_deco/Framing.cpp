/*
 * Moves the room camera so that the scene's framing targets fit its view. Focus takes the targets
 * into camera space, solves the fit there, brings the result back to world space and limits it by
 * the default position that Awake recorded.
 */
#include "game/features/room_deco/Framing.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Game {

using engine::Mathf;
using engine::Vector3;

Vector3 FramingTarget::Position() const { return GetTransform()->Position(); }

std::optional<Vector3> FitCameraInViewSpace(const std::vector<Vector3>& viewPoints, float fieldOfViewDegrees,
                                            float aspect) {
    // The negated comparisons also reject NaN.
    if (viewPoints.empty() || !(fieldOfViewDegrees > 0 && fieldOfViewDegrees < 180) || !(aspect > 0))
        return std::nullopt;
    // Half the view's height at distance 1; a is half its width there.
    const float t = Mathf::Tan(fieldOfViewDegrees * 0.5f * Mathf::Deg2Rad);
    const float a = t * aspect;
    float left = -std::numeric_limits<float>::infinity(), down = left;
    float right = std::numeric_limits<float>::infinity(), up = right;
    // A camera at (x, z) sees all points horizontally when x - a*z >= left and x + a*z <= right;
    // down and up do the same for y with t.
    for (const Vector3& p : viewPoints) {
        left = std::max(left, p.x - a * p.z);
        right = std::min(right, p.x + a * p.z);
        down = std::max(down, p.y - t * p.z);
        up = std::min(up, p.y + t * p.z);
    }
    // Both limits are met exactly at depth u, or v vertically, and the smaller z stands farther
    // back, so it satisfies both. With 90 degrees, aspect 1 and points (-2,0,10) and (2,0,10):
    // left -8, right 8, u 8, v 10, giving (0,0,8).
    const float u = (left - right) / (-2 * a);
    const float v = (down - up) / (-2 * t);
    return Vector3{right - a * u, up - t * v, std::min(u, v)};
}

Vector3 ChooseFramedPosition(const Vector3& fittedWorld, const Vector3& current, const Vector3& defaultPosition) {
    // With a default z of -10, a fit at -8 returns the default and one at -12 is used.
    if (fittedWorld.z > defaultPosition.z) return defaultPosition;
    return {fittedWorld.x, current.y, fittedWorld.z};
}

engine::Camera* FramingController::GetCamera() const { return _camera.Get(); }

void FramingController::Awake() {
    _camera = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
    _defaultPosition = GetTransform()->Position();
}

void FramingController::Update() {
    if (_focusOnAlways) Focus();
}

void FramingController::Focus() {
    auto* camera = _camera.Get();
    if (!camera) return;
    std::vector<Vector3> points;
    // Targets are searched for on each call, so those of a newly created room count.
    for (auto* target : engine::FindObjectsByType<FramingTarget>())
        points.push_back(camera->WorldToViewPoint(target->Position()));
    auto fit = FitCameraInViewSpace(points, camera->FieldOfView(), camera->Aspect());
    if (!fit) return;
    auto* transform = GetTransform();
    transform->SetPosition(
        ChooseFramedPosition(camera->ViewToWorldPoint(*fit), transform->Position(), _defaultPosition));
}

void FramingController::Reset() { GetTransform()->SetPosition(_defaultPosition); }

}  // namespace Game
