/*
 * Forwards the play controller's calls to the feature screens' instances. If a screen is not in
 * the scene, showing and hiding do nothing and the "is shown" queries answer false, so a caller
 * polling them is not held up.
 */
#include "game/features/FeaturePlayScreenPort.h"

#include "game/features/achievements/UIAchievement.h"
#include "game/features/skin/UISkin.h"

namespace Game {

// ---- achievements ----

void FeaturePlayScreenPort::EventAchievementShow(EventKey eventKey, Difficulty difficulty) {
    if (auto* dialog = UIEventAchievementDialog::Instance()) dialog->Show(eventKey, difficulty);
}

bool FeaturePlayScreenPort::EventAchievementIsShow() {
    auto* dialog = UIEventAchievementDialog::Instance();
    return dialog && dialog->IsShow();
}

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

// A static query, so it needs no skin screen in the scene.
bool FeaturePlayScreenPort::SkinCanUnlockAny() { return UISkin::CanUnlockAny(); }

}  // namespace Game
