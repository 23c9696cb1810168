/*
 * Draws a texture region over the object's rect, and emits nothing without a RectTransform or at
 * zero alpha.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::Emit(DrawList& list, const GraphicContext& context) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    Color colour = DrawColor(context.Alpha);
    if (colour.a <= 0) return;
    EmitRectPiece(list, *rect, rect->Rect(), _uvRect, _texture, colour);
}

}  // namespace engine
