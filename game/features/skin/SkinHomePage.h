#pragma once
// The Skin tab of the home screens: the skin screen without its close button, raced against the
// tab bar; the skin badge of the tab bar.
#include <functional>

#include "game/shell/home/HomeController.h"

namespace Game {

class SkinHomePage {
public:
    static HomeController::StatePage Page();
    // Whether some skin can be bought now; the tab bar's skin badge.
    static std::function<bool()> Badge();
    // The page, the badge, and the badge's refresh after each random pick.
    static void Wire(HomeController& home);

private:
    static engine::Task<void> EnterAsync(HomeController::Self self, engine::CancellationToken ct);
    static engine::Task<void> ExitAsync(HomeController::Self self, engine::CancellationToken ct);
};

}  // namespace Game
