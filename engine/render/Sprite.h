#pragma once

#include <array>
#include <memory>

#include "engine/base/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A region of a texture with a pivot. Rect and borders are texture pixels measured from the
// texture's bottom-left corner (y up, as the draw list is). The sprite keeps its texture alive.
class Sprite : public Object {
public:
    // ArgumentNullException without a texture; ArgumentException when `rect` leaves the texture.
    // pivot: 0..1 within the rect, (0.5, 0.5) the centre. border: left, bottom, right, top pixels
    // for 9-slice drawing, zero for none.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          Vector4 border = {0, 0, 0, 0});
    // The whole texture, pivot at the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
    const Rect& TextureRect() const { return _rect; }
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const Vector4& Border() const { return _border; }
    bool HasBorder() const { return _border.x > 0 || _border.y > 0 || _border.z > 0 || _border.w > 0; }

    // The rect in texture coordinates 0..1, v up from the bottom (the draw list's convention).
    Rect UVRect() const;
    // Size in world units (pixels / pixels-per-unit).
    Vector2 WorldSize() const;

    Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit, Vector4 border);

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    Vector4 _border;
};

}  // namespace engine
