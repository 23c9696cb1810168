/*
 * Moves a slider to a value, directly or by a tween, and writes the label in the same call. The
 * label takes its maximum from the slider at that moment, so SetMaxValue belongs before SetValue
 * and doesn't refresh the text by itself.
 */
#include "game/shell/controls/UIProgressionSlider.h"

#include "engine/base/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Game {

void UIProgressionSlider::Setup(engine::Slider* slider, engine::Text* text) {
    _slider = engine::Ref<engine::Slider>(slider);
    _text = engine::Ref<engine::Text>(text);
}

void UIProgressionSlider::SetMaxValue(float value) {
    if (auto* slider = _slider.Get()) slider->SetMaxValue(value);
}

void UIProgressionSlider::SetValue(float value, bool immediately) {
    auto* slider = _slider.Get();
    if (!slider) return;
    _tween.Kill();
    if (immediately) {
        slider->SetValue(value);
    } else {
        engine::Ref<engine::Slider> ref = _slider;
        // The start is read from the slider, so a new call while the bar stands at 4 on its way
        // from 2 to 6 goes on from 4.
        _tween = engine::Tweens::To<float>([ref] { return ref ? ref->Value() : 0.0f; },
                                           [ref](float v) {
                                               if (auto* s = ref.Get()) s->SetValue(v);
                                           },
                                           value, Duration)
                     .SetLink(GetGameObject());
    }
    if (auto* text = _text.Get()) text->SetText(engine::Format("{0}/{1}", value, slider->MaxValue()));
}

void UIProgressionSlider::OnDestroy() { _tween.Kill(); }

}  // namespace Game
