#pragma once
// The play controller's screens as the running game has them: the shell's own, with the entries
// whose screens belong to the features (the skin screen, the event achievement dialog) taken over
// by those features as they come.
#include "game/shell/ShellPlayScreenPort.h"

namespace Game {

class FeaturePlayScreenPort : public ShellPlayScreenPort {
public:
    using ShellPlayScreenPort::ShellPlayScreenPort;

    // ---- achievements: the dialog after a clear that completes a whole event ----
    void EventAchievementShow(EventKey eventKey, Difficulty difficulty) override;
    bool EventAchievementIsShow() override;
    // ---- the skin screen, with its close button over the puzzle ----
    void SkinShow(bool withCloseButton) override;
    bool SkinIsShow() override;
    void SkinHide() override;
    bool SkinCanUnlockAny() override;
};

}  // namespace Game
