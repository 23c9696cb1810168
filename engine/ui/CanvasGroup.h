#pragma once

#include "engine/core/Component.h"

namespace engine {

// Settings for a subtree of UI: its alpha multiplies into every graphic below, and input can be
// switched off for all of it. Groups nest (alphas multiply, the flags must all allow) unless a
// group ignores the groups above it.
//
// blocksRaycasts false: the subtree's graphics are not hit at all, so a tap reaches what is
// below. interactable false: the subtree still catches taps, but its controls do not react.
class CanvasGroup : public Component {
public:
    ENGINE_CLONEABLE(CanvasGroup)

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

private:
    float _alpha = 1;
    bool _blocksRaycasts = true;
    bool _interactable = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
