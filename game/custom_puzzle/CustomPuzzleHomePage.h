#pragma once

// The home controller's CustomPuzzle state: the custom puzzle screen, shown with the tab bar
// hidden, until Back (to the special puzzles page) or Play (a custom puzzle game).

#include "game/shell/home/HomeController.h"

namespace Game {

struct CustomPuzzleHomePage {
    static HomeController::StatePage Page();
};

}  // namespace Game
