#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/rx/Disposable.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game {

class UIMyButton;

// An on/off button with a localised label such as "Sound: ON".
class UISwitchButton : public engine::Component {
public:
    // `textLocalizeKey`: a format with one placeholder for "COMMON_ON" or "COMMON_OFF".
    void SetParts(UIMyButton* button, engine::Image* onImage, engine::Image* offImage, engine::Text* text,
                  std::string textLocalizeKey);

    void TurnOn();
    void TurnOff();
    void RefreshText();
    bool IsOn() const { return _isOn; }
    bool Interactable() const;
    void SetInteractable(bool value);

    std::function<void(bool)> OnTappedButton;

protected:
    void Awake() override;

private:
    void Apply(bool on);
    void Wire();

    std::string _textLocalizeKey;
    engine::Ref<engine::Text> _text;
    engine::Ref<UIMyButton> _uiMyButton;
    engine::Ref<engine::Image> _onImage;
    engine::Ref<engine::Image> _offImage;
    bool _isOn = false;
    bool _awake = false;
    engine::Disposable _tapSubscription;
};

}  // namespace Game
