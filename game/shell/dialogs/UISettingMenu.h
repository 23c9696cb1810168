#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/Event.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Game {

class UIToggle;

// The slide-out settings menu: a settings button that opens and closes a small panel holding the
// haptic and sound switches and a give-up button. Each control is reported as an event; what they
// do is the handler's (UISettingMenuHandler).
class UISettingMenu : public engine::Component {
public:
    static constexpr float SlideDuration = 0.25f;

    struct Parts {
        engine::Button* SettingButton = nullptr;
        engine::Button* ExitButton = nullptr;
        UIToggle* HapticToggle = nullptr;
        UIToggle* SoundToggle = nullptr;
        // The panel slides between these two anchored positions.
        engine::RectTransform* Panel = nullptr;
        engine::Vector2 ShownPosition;
        engine::Vector2 HiddenPosition;
    };
    void Bind(const Parts& parts);

    // Sets the two switches (each raising its change event) and slides the panel in.
    void Show(bool bHaptic, bool bSound);
    void Hide();
    bool IsShow() const { return _isShow; }

    std::function<void()> OnSetting;
    std::function<void()> OnGiveUp;
    std::function<void(bool)> OnHapticChanged;
    std::function<void(bool)> OnSoundChanged;

    const Parts& Bound() const { return _parts; }

protected:
    void OnDestroy() override;

private:
    void Slide(bool show);

    Parts _parts;
    engine::Ref<engine::Button> _settingButton, _exitButton;
    engine::Ref<UIToggle> _hapticToggle, _soundToggle;
    engine::Ref<engine::RectTransform> _panel;
    engine::Tween _slide;
    bool _isShow = false;
};

}  // namespace Game
