/*
 * Describes a rectangle of a texture and converts it to texture coordinates and world size. Both
 * Create overloads go through the same checks; the public constructor makes none, so build sprites
 * with Create.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Exceptions.h"

namespace engine {

// The base is initialised before the members, so the name is read before `texture` is moved from.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : Object(texture ? texture->Name() : std::string()),
      _texture(std::move(texture)),
      _rect(rect),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit),
      _border(border) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    if (!texture) throw ArgumentNullException("texture");
    if (rect.width < 0 || rect.height < 0 || rect.x < 0 || rect.y < 0 ||
        rect.XMax() > static_cast<float>(texture->Width()) || rect.YMax() > static_cast<float>(texture->Height()))
        throw ArgumentException("The sprite's rect " + rect.ToString() + " is outside its texture", "rect");
    // Written as a negation so NaN is refused too; WorldSize divides by this value.
    if (!(pixelsPerUnit > 0)) throw ArgumentOutOfRangeException("pixelsPerUnit");
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    if (!texture) throw ArgumentNullException("texture");
    Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return Create(std::move(texture), whole);
}

// A 64 x 128 rect at (64, 0) in a 256 x 256 texture gives (0.25, 0, 0.25, 0.5). An empty texture
// gets the full range, avoiding a division by zero.
Rect Sprite::UVRect() const {
    float w = static_cast<float>(_texture->Width());
    float h = static_cast<float>(_texture->Height());
    if (w <= 0 || h <= 0) return {0, 0, 1, 1};
    return {_rect.x / w, _rect.y / h, _rect.width / w, _rect.height / h};
}

Vector2 Sprite::WorldSize() const { return {_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit}; }

}  // namespace engine
