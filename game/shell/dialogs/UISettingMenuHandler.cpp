/*
 * Opens and closes the slide-out menu and routes its switches to the static setters of
 * UISettingDialogHandler, so menu and dialog share one stored state. Awake wires the view, and
 * each tap on the settings button then reaches Flip.
 */
#include "game/shell/dialogs/UISettingMenuHandler.h"

#include "game/shell/dialogs/UISettingDialogHandler.h"
#include "game/shell/dialogs/UISettingMenu.h"

namespace Game {

void UISettingMenuHandler::Awake() {
    auto* view = GetComponent<UISettingMenu>();
    _uiSettingMenu = engine::Ref<UISettingMenu>(view);
    if (!view) return;
    engine::Ref<UISettingMenuHandler> self(this);
    view->OnHapticChanged = [](bool isOn) { UISettingDialogHandler::SetHapticChanged(isOn); };
    view->OnSoundChanged = [](bool isOn) { UISettingDialogHandler::SetSoundChanged(isOn); };
    view->OnSetting = [self] {
        if (auto* handler = self.Get()) handler->Flip();
    };
    view->OnGiveUp = [self] {
        if (auto* handler = self.Get(); handler && handler->OnGiveUp) handler->OnGiveUp();
    };
}

void UISettingMenuHandler::Flip() {
    auto* view = _uiSettingMenu.Get();
    if (!view) return;
    // IsShow changes as soon as a slide begins, so a tap in mid-slide reverses it.
    if (view->IsShow())
        view->Hide();
    else
        view->Show(UISettingDialogHandler::HapticEnabled(), UISettingDialogHandler::SoundEnabled());
}

UISettingMenu* UISettingMenuHandler::View() const { return _uiSettingMenu.Get(); }

}  // namespace Game
