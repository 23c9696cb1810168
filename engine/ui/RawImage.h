#pragma once

#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture (or part of one) over the rect, without a sprite: a picture loaded at run time.
class RawImage : public Graphic {
public:
    ENGINE_CLONEABLE(RawImage)

    const std::shared_ptr<Texture2D>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { _texture = std::move(texture); }
    // In texture coordinates 0..1, v up from the bottom.
    const Rect& UVRect() const { return _uvRect; }
    void SetUVRect(const Rect& rect) { _uvRect = rect; }

    void Emit(DrawList& list, const GraphicContext& context) const override;

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine
