#pragma once
// The daily challenge in the home screens: its page for the home controller's DailyChallenge
// state, the daily tab's badge and lock, and the daily reminder for the controller and the play
// controller. The game scene calls Wire once, before the controller's first frame.
#include "game/shell/home/HomeController.h"

namespace Game {

class DailyChallengeHomePage {
public:
    static void Wire(HomeController& home);
    static HomeController::StatePage Page();

    // CanPlay for what asks every frame (the badge, the play button): a missing daily list reads
    // as nothing to play, warned about once, instead of throwing each frame.
    static bool CanPlayOrFalse();
};

}  // namespace Game
