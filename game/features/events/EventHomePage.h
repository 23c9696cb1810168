#pragma once
// The home controller's Event state: an event's level list, then play or back to the special
// puzzles page.
#include "game/shell/home/HomeController.h"

namespace Game {

struct EventHomePage {
    static HomeController::StatePage Page();
};

}  // namespace Game
