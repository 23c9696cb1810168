#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Game {

// A progress bar with a "value/max" label.
class UIProgressionSlider : public engine::Component {
public:
    static constexpr float Duration = 0.25f;

    void Setup(engine::Slider* slider, engine::Text* text);
    void SetMaxValue(float value);
    // At once, or tweened over Duration; the label shows the target value at once.
    void SetValue(float value, bool immediately);

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _text;
    engine::Tween _tween;
};

}  // namespace Game
