#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"

namespace engine {

// How a mesh is coloured: a texture (or none), a tint, and whether to show the texture in grey.
// Shared between renderers; changing it changes them all.
class Material : public Object {
public:
    Material() = default;
    explicit Material(std::shared_ptr<Texture2D> texture, Color colour = Color::White())
        : _texture(std::move(texture)), _colour(colour) {}

    const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { _texture = std::move(texture); }
    const Color& Colour() const { return _colour; }
    void SetColour(const Color& colour) { _colour = colour; }
    bool Grayscale() const { return _grayscale; }
    void SetGrayscale(bool grayscale) { _grayscale = grayscale; }
    // Lit faces are shaded by the scene's lighting (RenderSettings, Light) under a perspective
    // camera; unlit ones show their colours as they are.
    bool Lit() const { return _lit; }
    void SetLit(bool lit) { _lit = lit; }

private:
    std::shared_ptr<Texture2D> _texture;
    Color _colour = Color::White();
    bool _grayscale = false;
    bool _lit = false;
};

}  // namespace engine
