#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

// Draws a sprite in its transform's local X-Y plane, sized by the sprite's pixels per unit and
// placed by its pivot.
class SpriteRenderer : public WorldRenderer {
public:
    ENGINE_CLONEABLE(SpriteRenderer)

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    const Color& Colour() const { return _colour; }
    void SetColour(const Color& colour) { _colour = colour; }
    bool Grayscale() const { return _grayscale; }
    void SetGrayscale(bool grayscale) { _grayscale = grayscale; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    void EmitDraws(const Camera& camera, DrawList& list) override;

private:
    std::shared_ptr<Sprite> _sprite;
    Color _colour = Color::White();
    bool _grayscale = false;
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace engine
