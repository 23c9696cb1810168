#pragma once
// The home controller's Achievement state: the achievements page, back to the special puzzles.
#include "game/shell/home/HomeController.h"

namespace Game {

struct AchievementHomePage {
    static HomeController::StatePage Page();
};

}  // namespace Game
