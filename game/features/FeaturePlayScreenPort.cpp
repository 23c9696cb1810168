#include "game/features/FeaturePlayScreenPort.h"

#include "game/features/skin/UISkin.h"

namespace Game {

// ---- the skin screen ----

void FeaturePlayScreenPort::SkinShow(bool withCloseButton) {
    if (auto* skin = UISkin::Instance()) skin->Show(withCloseButton);
}

bool FeaturePlayScreenPort::SkinIsShow() {
    auto* skin = UISkin::Instance();
    return skin && skin->IsShow();
}

void FeaturePlayScreenPort::SkinHide() {
    if (auto* skin = UISkin::Instance()) skin->Hide();
}

bool FeaturePlayScreenPort::SkinCanUnlockAny() { return UISkin::CanUnlockAny(); }

}  // namespace Game
