/*
 * Tracks hover, press and interactability, reduces them to one selection state and shows it as a
 * tint and an optional sprite swap. Handlers and setters change the inputs and then call Refresh,
 * which runs a transition only if the state differs from _shown. Code that changes what is
 * displayed, rather than the state, must reset _shown first to force a repaint.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    _interactable = value;
    Refresh(false);
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && ui_detail::GroupsAllowInteraction(GetTransform());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Gives the old target its own sprite back while _targetGraphic still points to it; afterwards
    // the saved sprite would go to the wrong image.
    SwapSprite(SelectionState::Normal);
    _targetGraphic = Ref<Graphic>(graphic);
    _shown.reset();
    Refresh(true);
}

void Selectable::SetPressedSprite(std::shared_ptr<Sprite> sprite) {
    SwapSprite(SelectionState::Normal);
    _pressedSprite = std::move(sprite);
    _shown.reset();
    Refresh(true);
}

void Selectable::AddTransitionGraphic(Graphic* graphic) {
    _extraGraphics.push_back(Ref<Graphic>(graphic));
    _shown.reset();
    Refresh(true);
}

SelectionState Selectable::CurrentSelectionState() const {
    // The order sets the priority: a control that loses interactability while held shows Disabled,
    // not Pressed.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pressed) return SelectionState::Pressed;
    if (_hovered) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.Button != 0 || !IsInteractable()) return;
    _pressed = true;
    Refresh(false);
}

void Selectable::OnPointerUp(PointerEventData& data) {
    // Interactability isn't checked here, unlike on press, so a control disabled while held still
    // drops its pressed flag.
    if (data.Button != 0) return;
    _pressed = false;
    Refresh(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _hovered = true;
    Refresh(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    _hovered = false;
    Refresh(false);
}

void Selectable::OnEnable() {
    _shown.reset();
    Refresh(true);
}

void Selectable::OnDisable() {
    _pressed = false;
    _hovered = false;
    // Called directly because Refresh would choose Disabled for an inactive control, while the
    // graphics should be left with their normal look.
    DoStateTransition(SelectionState::Normal, true);
    _shown.reset();
}

// Groups and the hierarchy can change without telling us; look once a frame.
void Selectable::Update() { Refresh(false); }

void Selectable::Refresh(bool instant) {
    SelectionState state = CurrentSelectionState();
    if (_shown == state) return;
    _shown = state;
    DoStateTransition(state, instant);
}

void Selectable::SwapSprite(SelectionState state) {
    auto* image = dynamic_cast<Image*>(_targetGraphic.Get());
    if (!image) {
        _spriteSwapped = false;
        return;
    }
    if (state == SelectionState::Pressed && _pressedSprite) {
        // Saved only on the first swap; a repeated Pressed transition would otherwise record the
        // pressed sprite as the target's own.
        if (!_spriteSwapped) _releasedSprite = image->GetSprite();
        _spriteSwapped = true;
        image->SetSprite(_pressedSprite);
    } else if (_spriteSwapped) {
        image->SetSprite(std::move(_releasedSprite));
        _releasedSprite.reset();
        _spriteSwapped = false;
    }
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // Comes before the transition check, so the pressed sprite works with Transition::None too.
    SwapSprite(state);
    if (_transition != Transition::ColorTint) return;
    Color tint = _colors.NormalColor;
    switch (state) {
        case SelectionState::Normal: tint = _colors.NormalColor; break;
        case SelectionState::Highlighted: tint = _colors.HighlightedColor; break;
        case SelectionState::Pressed: tint = _colors.PressedColor; break;
        case SelectionState::Disabled: tint = _colors.DisabledColor; break;
    }
    tint = tint * _colors.ColorMultiplier;
    float duration = instant ? 0 : _colors.FadeDuration;
    if (auto* target = _targetGraphic.Get()) target->CrossFadeColor(tint, duration);
    for (auto& extra : _extraGraphics)
        if (auto* g = extra.Get()) g->CrossFadeColor(tint, duration);
}

}  // namespace engine
