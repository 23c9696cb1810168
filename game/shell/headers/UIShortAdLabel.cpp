/*
 * Shows and hides the label by sending triggers to a panel animator on its own object.
 */
#include "game/shell/headers/UIShortAdLabel.h"

#include "engine/core/GameObject.h"
#include "game/shell/controls/UIPanelAnimator.h"

namespace Game {

// Finds the animator on first use, adding one if the object has none, and caches it. Calls made
// before Awake therefore work too; null comes back only without a game object.
UIPanelAnimator* UIShortAdLabel::Animator() {
    if (auto* animator = _animator.Get()) return animator;
    auto* object = GetGameObject();
    if (!object) return nullptr;
    auto* animator = object->GetComponent<UIPanelAnimator>();
    if (!animator) animator = object->AddComponent<UIPanelAnimator>();
    _animator = engine::Ref<UIPanelAnimator>(animator);
    return animator;
}

void UIShortAdLabel::Awake() { Animator(); }

void UIShortAdLabel::Show() {
    if (auto* animator = Animator()) animator->SetTrigger("Show");
}

void UIShortAdLabel::Hide() {
    if (auto* animator = Animator()) animator->SetTrigger("Hide");
}

// Reads the cached ref alone, so it is false until Animator has run.
bool UIShortAdLabel::IsShown() const {
    auto* animator = _animator.Get();
    return animator && animator->IsShown();
}

}  // namespace Game
