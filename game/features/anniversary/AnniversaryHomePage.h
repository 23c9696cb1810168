#pragma once
// The home controller's Anniversary state: the record made this edition's, counting started, the
// event page; then a main level, the next limited level, or back to the top page.
#include "game/shell/home/HomeController.h"

namespace Game {

struct AnniversaryHomePage {
    static HomeController::StatePage Page();
};

}  // namespace Game
