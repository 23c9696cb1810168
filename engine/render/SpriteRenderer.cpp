/*
 * Projects a sprite's four corners to the screen and adds them as one textured quad.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

void SpriteRenderer::EmitDraws(const Camera& camera, DrawList& list) {
    if (!_sprite) return;
    Vector2 size = _sprite->WorldSize();
    // Puts the pivot on the local origin: a 2 x 1 sprite with a centre pivot spans (-1, -0.5) to
    // (1, 0.5).
    Vector2 min{-_sprite->Pivot().x * size.x, -_sprite->Pivot().y * size.y};
    Vector2 max = min + size;
    Matrix4x4 toWorld = GetTransform()->LocalToWorldMatrix();
    auto project = [&](float x, float y) {
        Vector3 s = camera.WorldToScreenPoint(toWorld.MultiplyPoint3x4({x, y, 0}));
        return Vector2{s.x, s.y};
    };
    DrawQuad quad;
    quad.Texture = _sprite->Texture();
    quad.Grayscale = _grayscale;
    quad.Corners = {project(min.x, min.y), project(min.x, max.y), project(max.x, max.y), project(max.x, min.y)};
    Rect uv = _sprite->UVRect();
    // Flipping swaps texture coordinates only; the corners stay put. UVs must follow the corner
    // order: bottom left, top left, top right, bottom right.
    float u0 = _flipX ? uv.XMax() : uv.XMin(), u1 = _flipX ? uv.XMin() : uv.XMax();
    float v0 = _flipY ? uv.YMax() : uv.YMin(), v1 = _flipY ? uv.YMin() : uv.YMax();
    quad.UVs = {Vector2{u0, v0}, Vector2{u0, v1}, Vector2{u1, v1}, Vector2{u1, v0}};
    quad.Colour = _colour;
    list.AddQuad(std::move(quad));
}

}  // namespace engine
