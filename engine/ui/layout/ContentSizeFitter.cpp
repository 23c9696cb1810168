/*
 * Resizes the object's own rect to the size LayoutUtility reports, on each axis set to
 * PreferredSize; without a RectTransform it does nothing.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

void ContentSizeFitter::Apply() {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    if (!rect) return;
    if (_horizontal == FitMode::PreferredSize) {
        float size = LayoutUtility::GetPreferredSize(rect, 0);
        // A size that already fits is not written again.
        if (!Mathf::Approximately(rect->Size().x, size))
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size);
    }
    if (_vertical == FitMode::PreferredSize) {
        float size = LayoutUtility::GetPreferredSize(rect, 1);
        if (!Mathf::Approximately(rect->Size().y, size))
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size);
    }
}

}  // namespace engine
