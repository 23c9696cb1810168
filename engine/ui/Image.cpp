/*
 * Draws a sprite, or a flat colour when there is none, into the component's rect. Emit picks one
 * of three routes: a flat fill, a nine-piece grid for sliced sprites with a border, or a single
 * piece that may be fitted to the sprite's proportions and then cut to the fill amount.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Shrinks one side to match the sprite's ratio and shares out the freed space by the pivot. A
// square sprite in a 200x100 rect becomes 100 wide, and a pivot x of 0.5 shifts it right by 50.
// Sizes of zero or less return the rect unchanged, before any division.
Rect PreserveAspectIn(const Rect& rect, Vector2 pivot, Vector2 spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    float spriteRatio = spriteSize.x / spriteSize.y;
    float rectRatio = rect.width / rect.height;
    Rect out = rect;
    if (spriteRatio > rectRatio) {
        out.height = rect.width / spriteRatio;
        out.y = rect.y + (rect.height - out.height) * pivot.y;
    } else {
        out.width = rect.height * spriteRatio;
        out.x = rect.x + (rect.width - out.width) * pivot.x;
    }
    return out;
}

}  // namespace

void Image::SetNativeSize() {
    auto* rect = GetRectTransform();
    if (!rect || !_sprite) return;
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, _sprite->TextureRect().width);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, _sprite->TextureRect().height);
}

std::optional<Vector2> Image::PreferredSize() const {
    if (!_sprite) return std::nullopt;
    return _sprite->TextureRect().Size();
}

void Image::Emit(DrawList& list, const GraphicContext& context) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    Color colour = DrawColor(context.Alpha);
    if (colour.a <= 0) return;
    Rect local = rect->Rect();
    if (!_sprite) {
        if (_type == Type::Filled) local.width *= _fillAmount;
        EmitRectPiece(list, *rect, local, {0, 0, 1, 1}, nullptr, colour);
        return;
    }
    std::shared_ptr<const Texture2D> texture = _sprite->Texture();
    Rect uv = _sprite->UVRect();
    // A sliced image whose sprite has no border falls through to the single-piece route.
    if (_type == Type::Sliced && _sprite->HasBorder()) {
        // Nine pieces: the corners keep their pixel size, edges and middle stretch.
        Vector4 b = _sprite->Border();  // left, bottom, right, top
        Rect tr = _sprite->TextureRect();
        float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
        // One factor serves both axes, so corners keep their proportions when the borders do not
        // fit. Borders of 30 and 30 in a width of 40 scale by 2/3 to 20 each, leaving an empty
        // middle column that EmitRectPiece skips. The UVs below use the unscaled border, so whole
        // corners are still shown.
        float scale = 1;
        if (b.x + b.z > local.width && b.x + b.z > 0) scale = std::min(scale, local.width / (b.x + b.z));
        if (b.y + b.w > local.height && b.y + b.w > 0) scale = std::min(scale, local.height / (b.y + b.w));
        float xs[4] = {local.XMin(), local.XMin() + b.x * scale, local.XMax() - b.z * scale, local.XMax()};
        float ys[4] = {local.YMin(), local.YMin() + b.y * scale, local.YMax() - b.w * scale, local.YMax()};
        float us[4] = {tr.XMin() / tw, (tr.XMin() + b.x) / tw, (tr.XMax() - b.z) / tw, tr.XMax() / tw};
        float vs[4] = {tr.YMin() / th, (tr.YMin() + b.y) / th, (tr.YMax() - b.w) / th, tr.YMax() / th};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                EmitRectPiece(list, *rect, Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]),
                              Rect::MinMaxRect(us[column], vs[row], us[column + 1], vs[row + 1]), texture, colour);
        return;
    }
    // Fitting comes before filling, so the fill amount is a share of the fitted width, not of the
    // full rect.
    if (_preserveAspect) local = PreserveAspectIn(local, rect->Pivot(), _sprite->TextureRect().Size());
    if (_type == Type::Filled) {
        if (_fillAmount <= 0) return;
        // Rect and UV are cut by the same factor, which reveals the sprite from its left edge
        // without squeezing it: 0.25 of a 200 wide rect draws 50 units with the first quarter of
        // the UV range.
        local.width *= _fillAmount;
        uv.width *= _fillAmount;
    }
    EmitRectPiece(list, *rect, local, uv, texture, colour);
}

}  // namespace engine
