#pragma once
// The MyPuzzle tab of the home screens: the special puzzles page raced against the tab bar,
// routing to a pack's level list, an event's level list or the achievements.
#include "game/shell/home/HomeController.h"

namespace Game {

class MyPuzzleHomePage {
public:
    static HomeController::StatePage Page();

private:
    static engine::Task<void> EnterAsync(HomeController::Self self, engine::CancellationToken ct);
    static engine::Task<void> ExitAsync(HomeController::Self self, engine::CancellationToken ct);
};

}  // namespace Game
