#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite stretched over the rect, tinted by the colour; with no sprite, a solid fill of the
// colour (darkening panels, fades).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    ENGINE_CLONEABLE(Image)

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Type ImageType() const { return _type; }
    void SetImageType(Type type) { _type = type; }
    // Keeps the sprite's aspect inside the rect (Simple and Filled), placed by the rect's pivot.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }
    // Filled: the part shown, growing from the left edge.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }
    // Sizes the rect to the sprite's pixels.
    void SetNativeSize();

    void Emit(DrawList& list, const GraphicContext& context) const override;
    std::optional<Vector2> PreferredSize() const override;

private:
    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    bool _preserveAspect = false;
    float _fillAmount = 1;
};

}  // namespace engine
