#include "game/features/FeaturePlayScreenPort.h"

#include "game/features/achievements/UIAchievement.h"

namespace Game {

// ---- achievements ----

void FeaturePlayScreenPort::EventAchievementShow(EventKey eventKey, Difficulty difficulty) {
    if (auto* dialog = UIEventAchievementDialog::Instance()) dialog->Show(eventKey, difficulty);
}

bool FeaturePlayScreenPort::EventAchievementIsShow() {
    auto* dialog = UIEventAchievementDialog::Instance();
    return dialog && dialog->IsShow();
}

}  // namespace Game
