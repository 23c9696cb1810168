/*
 * Supplies the shared behaviour of drawable UI components: finding their canvas, animating tint
 * and fade, hit-testing their rect and emitting textured or flat pieces. The cross-fade calls only
 * record a start, a target and a duration; Update then moves the current values, and DrawColor
 * combines them with the base colour at draw time.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// Expects corners in the order bottom-left, top-left, top-right, bottom-right. The final
// comparisons turn down mirrored rects, which have straight edges but swapped sides.
bool AxisAligned(const std::array<Vector2, 4>& c) {
    return std::fabs(c[0].x - c[1].x) < 1e-3f && std::fabs(c[0].y - c[3].y) < 1e-3f &&
           std::fabs(c[1].y - c[2].y) < 1e-3f && c[2].x >= c[1].x && c[1].y >= c[0].y;
}

// Corners of the local rect `local` in screen space, in the draw list's order.
std::array<Vector2, 4> ScreenCorners(const RectTransform& rect, const Rect& local) {
    Matrix4x4 toWorld = rect.LocalToWorldMatrix();
    auto at = [&](float x, float y) { return Vector2(toWorld.MultiplyPoint3x4(Vector3{x, y, 0})); };
    return {at(local.XMin(), local.YMin()), at(local.XMin(), local.YMax()), at(local.XMax(), local.YMax()),
            at(local.XMax(), local.YMin())};
}

void EmitPieceImpl(DrawList& list, const RectTransform& rect, const Rect& local, const Rect& uv,
                   std::shared_ptr<const Texture2D> texture, const Color& colour) {
    if (local.width <= 0 || local.height <= 0) return;
    auto corners = ScreenCorners(rect, local);
    // Only an untextured, upright piece can be reduced to two opposite corners; rotated or
    // textured ones need all four and their UVs.
    if (!texture && AxisAligned(corners)) {
        list.AddRect(Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y), colour);
        return;
    }
    DrawQuad quad;
    quad.Texture = std::move(texture);
    quad.Corners = corners;
    // UVs must follow the same corner order as ScreenCorners, or the texture would appear turned
    // or flipped.
    quad.UVs = {Vector2{uv.XMin(), uv.YMin()}, Vector2{uv.XMin(), uv.YMax()}, Vector2{uv.XMax(), uv.YMax()},
                Vector2{uv.XMax(), uv.YMin()}};
    quad.Colour = colour;
    list.AddQuad(std::move(quad));
}

}  // namespace

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Canvas* Graphic::GetCanvas() const {
    return GetGameObject() ? GetGameObject()->GetComponentInParent<Canvas>() : nullptr;
}

void Graphic::CrossFadeColor(const Color& target, float duration) {
    // Starting from the current tint lets a new fade interrupt a running one without a jump.
    _tintFrom = _tint;
    _tintTo = target;
    _tintElapsed = 0;
    _tintDuration = duration;
    if (duration <= 0) _tint = target;
}

void Graphic::CrossFadeAlpha(float alpha, float duration) {
    _fadeFrom = _fadeAlpha;
    _fadeTo = alpha;
    _fadeElapsed = 0;
    _fadeDuration = duration;
    if (duration <= 0) _fadeAlpha = alpha;
}

// A colour alpha of 0.8, an opaque tint, a fade of 0.5 and a group alpha of 0.5 give 0.2.
Color Graphic::DrawColor(float groupAlpha) const {
    Color c = _color * _tint;
    c.a *= _fadeAlpha * groupAlpha;
    return c;
}

void Graphic::Update() {
    float dt = Time::UnscaledDeltaTime();
    // Tint and fade keep separate clocks, so one can finish or restart without touching the other.
    // A value that equals its target is left alone, which is why zero-duration fades set it
    // directly.
    if (_tint != _tintTo) {
        _tintElapsed += dt;
        _tint = Color::Lerp(_tintFrom, _tintTo, _tintDuration > 0 ? _tintElapsed / _tintDuration : 1.0f);
    }
    if (_fadeAlpha != _fadeTo) {
        _fadeElapsed += dt;
        _fadeAlpha = Mathf::Lerp(_fadeFrom, _fadeTo, _fadeDuration > 0 ? _fadeElapsed / _fadeDuration : 1.0f);
    }
}

// Tests the rect alone; colour, alpha and the raycast-target flag play no part here.
bool Graphic::Raycast(Vector2 screenPoint) const {
    auto* rect = GetRectTransform();
    return rect && RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint);
}

void Graphic::Emit(DrawList&, const GraphicContext&) const {}

void Graphic::EmitRectPiece(DrawList& list, const RectTransform& rect, const Rect& local, const Rect& uv,
                            std::shared_ptr<const Texture2D> texture, const Color& colour) {
    EmitPieceImpl(list, rect, local, uv, std::move(texture), colour);
}

}  // namespace engine
