/*
 * Projects screen points along +z onto a rect's plane, then into its local space, where the hit
 * test is a plain rectangle check. Each function builds on the previous one and passes its failure
 * on, leaving the output point unwritten.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Vector3& worldPoint) {
    if (!rect) return false;
    Vector3 normal = rect->Rotation() * Vector3::Forward();
    Vector3 origin = rect->Position();
    Vector3 start{screenPoint.x, screenPoint.y, 0};
    float along = normal.z;  // the view direction is +z
    if (std::fabs(along) < 1e-6f) return false;
    // Solves for the depth at which the ray meets the plane through the rect's position. As the
    // ray starts at z 0 and advances by 1 per unit, t is also the world z: an untilted rect at z 5
    // gives 5.
    float t = Vector3::Dot(origin - start, normal) / along;
    worldPoint = Vector3{screenPoint.x, screenPoint.y, t};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world)) return false;
    Matrix4x4 toLocal = rect->WorldToLocalMatrix();
    // A rect scaled to nothing has no inverse: no local point then.
    if (toLocal == Matrix4x4::Zero()) return false;
    localPoint = Vector2(toLocal.MultiplyPoint3x4(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect->Rect().Contains(local);
}

}  // namespace engine
