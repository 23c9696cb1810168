/*
 * Fades a group of graphics to one tint when the button's state changes. DoStateTransition picks
 * the state's colour and applies it to what Graphics returns. That set is searched for once and
 * reused until ResetGraphics clears the flag.
 */
#include "game/shell/controls/TransitionButtonWithChildren.h"

#include "engine/core/GameObject.h"

namespace Game {

std::vector<engine::Graphic*> TransitionButtonWithChildren::Graphics() {
    if (!_graphicsFound) {
        _graphics.clear();
        auto* target = TargetGraphic();
        // Leaves _graphicsFound false, so the search is tried again once there is a target.
        if (!target) return {};
        // A target on a child object widens the search to its parent, so the target's siblings are
        // tinted as well; a target with no parent is searched from itself.
        engine::GameObject* root =
            target->GetGameObject() == GetGameObject()
                ? GetGameObject()
                : (target->GetTransform()->Parent() ? target->GetTransform()->Parent()->GetGameObject()
                                                    : target->GetGameObject());
        for (auto* graphic : root->GetComponentsInChildren<engine::Graphic>()) _graphics.emplace_back(graphic);
        _graphicsFound = true;
    }
    // Graphics destroyed since the search give null here and are left out.
    std::vector<engine::Graphic*> alive;
    for (auto& ref : _graphics)
        if (auto* graphic = ref.Get()) alive.push_back(graphic);
    return alive;
}

void TransitionButtonWithChildren::DoStateTransition(engine::SelectionState state, bool instant) {
    if (!GetGameObject() || !GetGameObject()->ActiveInHierarchy()) return;
    if (GetTransition() == Transition::None) return;
    const auto& colors = Colors();
    engine::Color target;
    switch (state) {
        case engine::SelectionState::Normal: target = colors.NormalColor; break;
        case engine::SelectionState::Highlighted: target = colors.HighlightedColor; break;
        case engine::SelectionState::Pressed: target = colors.PressedColor; break;
        case engine::SelectionState::Disabled: target = colors.DisabledColor; break;
        default: target = engine::Color::Black(); break;
    }
    if (!TargetGraphic()) return;
    const engine::Color tint = target * colors.ColorMultiplier;
    for (auto* graphic : Graphics()) graphic->CrossFadeColor(tint, instant ? 0.0f : colors.FadeDuration);
}

}  // namespace Game
