#pragma once

#include <functional>
#include <string>

#include "engine/base/DateTime.h"
#include "game/shell/controls/UIMyButton.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Game {

// A play button with a countdown: playable, it shows its ready text; not, the time left. It is a
// UIMyButton itself, so screens subscribe to its taps.
class UITimerMyButton : public UIMyButton {
public:
    ENGINE_CLONEABLE(UITimerMyButton)

    // "{0:00}:{1:00}:{2:00}" of the span's hours, minutes and seconds components: whole days are
    // not shown, so 25 hours reads 01:00:00.
    static std::string FormatRemainTime(engine::TimeSpan remain);

    // `myButton` is the button whose interactable flag it drives (null: this one).
    void SetParts(UIMyButton* myButton, engine::GameObject* readyText, engine::GameObject* remainTime,
                  engine::Text* remainTimeText);
    // Arms the per-frame refresh.
    void Setup(std::function<engine::TimeSpan()> getRemainTimeMethod, std::function<bool()> getCanPlayMethod);

    // Once each time the button turns playable (also on the first refresh when it starts so).
    std::function<void()> OnReadyToPlay;

protected:
    void Update() override;

private:
    engine::Ref<UIMyButton> _myButton;
    engine::Ref<engine::GameObject> _readyText;
    engine::Ref<engine::GameObject> _remainTime;
    engine::Ref<engine::Text> _remainTimeText;
    bool _isSetup = false;
    bool _preCanPlay = false;
    std::function<engine::TimeSpan()> _getRemainTimeMethod;
    std::function<bool()> _getCanPlayMethod;
};

}  // namespace Game
