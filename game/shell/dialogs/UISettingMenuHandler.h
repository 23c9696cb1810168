#pragma once

#include <functional>

#include "game/foundation/core/SceneSingleton.h"

namespace Game {

class UISettingMenu;

// Runs the slide-out settings menu on its object: the settings button opens and closes it with
// the stored switches, the switches apply and store at once (as the settings dialog's do), and
// the exit button is reported as OnGiveUp.
class UISettingMenuHandler : public SceneSingleton<UISettingMenuHandler> {
public:
    std::function<void()> OnGiveUp;

    UISettingMenu* View() const;

protected:
    void Awake() override;

private:
    void Flip();

    engine::Ref<UISettingMenu> _uiSettingMenu;
};

}  // namespace Game
