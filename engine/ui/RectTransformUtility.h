#pragma once

#include "engine/base/Math.h"

namespace engine {

class RectTransform;

// Conversions between screen points and UI rects. UI lives in screen-space overlay canvases, so
// world space is screen pixels (origin bottom-left); a point is carried along the view direction
// (+z) onto the rect's plane, which also serves rects tilted out of the screen plane.
class RectTransformUtility {
public:
    // False when the rect's plane is edge-on to the screen (no such point), or `rect` is null.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector3& worldPoint);
    // Inside the rect's Rect() (min edges inclusive, max edges exclusive).
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(const Vector3& worldPoint) { return Vector2(worldPoint); }
};

}  // namespace engine
