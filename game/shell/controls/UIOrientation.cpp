/*
 * Keeps two placements of a rect and applies one when Setup is called. Nothing here watches the
 * screen, so the caller has to call Setup again after a rotation.
 */
#include "game/shell/controls/UIOrientation.h"

#include "engine/ui/RectTransform.h"

namespace Game {

// Null for a plain transform; Setup and the two store methods then change nothing.
engine::RectTransform* UIOrientation::Rect() const { return dynamic_cast<engine::RectTransform*>(GetTransform()); }

void UIOrientation::Setup(bool isPortrait) {
    auto* rect = Rect();
    if (!rect) return;
    const auto& parameter = isPortrait ? _portrait : _landscape;
    rect->SetAnchoredPosition(parameter._anchoredPosition);
    rect->SetSizeDelta(parameter._sizeDelta);
}

void UIOrientation::SetPortraitParameter() {
    if (auto* rect = Rect()) _portrait = {rect->AnchoredPosition(), rect->SizeDelta()};
}

void UIOrientation::SetLandscapeParameter() {
    if (auto* rect = Rect()) _landscape = {rect->AnchoredPosition(), rect->SizeDelta()};
}

}  // namespace Game
