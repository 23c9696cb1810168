#pragma once

#include <memory>
#include <optional>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

class Canvas;
class DrawList;
class RectTransform;
class Texture2D;

// What the canvas walk knows when it reaches a graphic: the canvas groups' product and the
// clip of the masks above it.
struct GraphicContext {
    float Alpha = 1;
    bool BlocksRaycasts = true;
    bool Interactable = true;
    std::optional<Rect> Clip;  // screen pixels; none = unclipped
};

// Base of everything a canvas draws. A graphic on an object without a RectTransform draws nothing.
class Graphic : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // Whether taps hit this graphic (an invisible full-screen guard is a transparent raycast target).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    RectTransform* GetRectTransform() const;
    // The nearest canvas at or above this object.
    Canvas* GetCanvas() const;

    // The control-state tint (a button's pressed colour), kept apart from the colour the game sets.
    // duration <= 0 applies it at once; fades run on unscaled time.
    void CrossFadeColor(const Color& target, float duration);
    void CrossFadeAlpha(float alpha, float duration);
    Color TintColor() const { return _tint; }
    float FadeAlpha() const { return _fadeAlpha; }
    // colour x tint, its alpha also times the fade and `groupAlpha`.
    Color DrawColor(float groupAlpha) const;

    // Whether `screenPoint` hits this graphic's rect.
    virtual bool Raycast(Vector2 screenPoint) const;
    // Draws into `list`; the canvas calls this in hierarchy order.
    virtual void Emit(DrawList& list, const GraphicContext& context) const;
    // The size the graphic would like for layout, when it has one (a sprite's, a text's).
    virtual std::optional<Vector2> PreferredSize() const { return std::nullopt; }

protected:
    void Update() override;
    // Draws the part `local` of the rect (in its local space) with `uv` of `texture`, or a flat
    // fill without a texture.
    static void EmitRectPiece(DrawList& list, const RectTransform& rect, const Rect& local, const Rect& uv,
                              std::shared_ptr<const Texture2D> texture, const Color& colour);

private:
    Color _color = Color::White();
    bool _raycastTarget = true;

    Color _tint = Color::White();
    Color _tintFrom = Color::White();
    Color _tintTo = Color::White();
    float _tintElapsed = 0, _tintDuration = 0;
    float _fadeAlpha = 1, _fadeFrom = 1, _fadeTo = 1;
    float _fadeElapsed = 0, _fadeDuration = 0;
};

}  // namespace engine
