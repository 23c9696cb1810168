#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {

class Sprite;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
    Color NormalColor = Color::White();
    Color HighlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color PressedColor{0.78f, 0.78f, 0.78f, 1};
    Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float ColorMultiplier = 1;
    float FadeDuration = 0.1f;
};

// Base of the controls: interactable or not (itself and as its canvas groups say), and a state
// shown by tinting the target graphic and any extra transition graphics.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Interactable, active and enabled, and allowed by the canvas groups above.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    // More graphics tinted with the target (a button's label and icon).
    void AddTransitionGraphic(Graphic* graphic);
    void ClearTransitionGraphics() { _extraGraphics.clear(); }

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition) { _transition = transition; }
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    // Shown by the target graphic, when it is an Image, while pressed (a button pushed in); its
    // own sprite comes back on release. nullptr: no swap.
    const std::shared_ptr<Sprite>& PressedSprite() const { return _pressedSprite; }
    void SetPressedSprite(std::shared_ptr<Sprite> sprite);

    SelectionState CurrentSelectionState() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Shows `state`; override for other looks.
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    void Refresh(bool instant);
    void SwapSprite(SelectionState state);

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    std::vector<Ref<Graphic>> _extraGraphics;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    std::shared_ptr<Sprite> _pressedSprite;
    std::shared_ptr<Sprite> _releasedSprite;  // the target's own, while the pressed one shows
    bool _spriteSwapped = false;
    bool _pressed = false;
    bool _hovered = false;
    std::optional<SelectionState> _shown;
};

}  // namespace engine
