/*
 * Slides the settings panel between two anchored positions and forwards its buttons and switches
 * to callbacks. Bind must run first, as it supplies the controls and positions; Show and Hide then
 * flip _isShow at once and leave the movement to Slide.
 */
#include "game/shell/dialogs/UISettingMenu.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/controls/UIToggle.h"

namespace Game {

void UISettingMenu::Bind(const Parts& p) {
    _parts = p;
    _settingButton = engine::Ref<engine::Button>(p.SettingButton);
    _exitButton = engine::Ref<engine::Button>(p.ExitButton);
    _hapticToggle = engine::Ref<UIToggle>(p.HapticToggle);
    _soundToggle = engine::Ref<UIToggle>(p.SoundToggle);
    _panel = engine::Ref<engine::RectTransform>(p.Panel);
    // Placed without a tween, on the side that _isShow already names.
    if (auto* panel = _panel.Get()) panel->SetAnchoredPosition(_isShow ? p.ShownPosition : p.HiddenPosition);

    // The listeners live in the controls, so they hold a reference that turns null when the menu
    // goes.
    engine::Ref<UISettingMenu> self(this);
    if (p.SettingButton)
        p.SettingButton->OnClick().AddListener([self] {
            if (auto* menu = self.Get(); menu && menu->OnSetting) menu->OnSetting();
        });
    if (p.ExitButton)
        p.ExitButton->OnClick().AddListener([self] {
            if (auto* menu = self.Get(); menu && menu->OnGiveUp) menu->OnGiveUp();
        });
    if (p.HapticToggle)
        p.HapticToggle->OnChanged = [self](bool isOn) {
            if (auto* menu = self.Get(); menu && menu->OnHapticChanged) menu->OnHapticChanged(isOn);
        };
    if (p.SoundToggle)
        p.SoundToggle->OnChanged = [self](bool isOn) {
            if (auto* menu = self.Get(); menu && menu->OnSoundChanged) menu->OnSoundChanged(isOn);
        };
}

void UISettingMenu::Show(bool bHaptic, bool bSound) {
    if (auto* toggle = _hapticToggle.Get()) toggle->Set(bHaptic);
    if (auto* toggle = _soundToggle.Get()) toggle->Set(bSound);
    // Set before the movement ends, so a tap during the slide already counts the menu as open.
    _isShow = true;
    Slide(true);
}

void UISettingMenu::Hide() {
    _isShow = false;
    Slide(false);
}

void UISettingMenu::Slide(bool show) {
    // Two tweens would fight over the position. The new one starts from where the panel is now, so
    // a Hide 0.1 s into a Show turns back from partway.
    _slide.Kill();
    auto panel = _panel;
    if (!panel) return;
    _slide =
        engine::Tweens::To<engine::Vector2>([panel] { return panel ? panel->AnchoredPosition() : engine::Vector2{}; },
                                            [panel](engine::Vector2 position) {
                                                if (panel) panel->SetAnchoredPosition(position);
                                            },
                                            show ? _parts.ShownPosition : _parts.HiddenPosition, SlideDuration)
            .SetLink(GetGameObject());
}

void UISettingMenu::OnDestroy() { _slide.Kill(); }

}  // namespace Game
