#pragma once
// The few pieces every developer scene of these tools is built from, in the game's theme: a
// canvas, a title and a column of buttons that each run one action.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"

namespace Game {
class UIMyButton;
}

namespace Game::DevTools {

struct DevButton {
    std::string Name;
    std::function<void()> Action;
};

// A light backdrop with `title` at the top and the buttons in a column (two when many) below it.
// An action that throws is logged and the scene goes on. The buttons in the order given. `top`
// moves the title down (reference units from the bottom) for scenes whose screens hold the top.
std::vector<UIMyButton*> BuildButtonPanel(engine::Canvas* canvas, const std::string& title,
                                          const std::vector<DevButton>& buttons, float top = 910);
// The shared frame counter text of the developer scenes, in the lower left corner.
void PlaceDebugFramerate(engine::Canvas* canvas);

}  // namespace Game::DevTools
