#pragma once

#include "game/foundation/core/SceneSingleton.h"

namespace Game {

class UIPanelAnimator;

// The label that announces a short ad during play, driven by its animator's "Show" and "Hide".
class UIShortAdLabel : public SceneSingleton<UIShortAdLabel> {
public:
    static constexpr float ShowSeconds = 1.5f;
    static constexpr float HideSeconds = 0.5f;

    void Show();
    void Hide();
    bool IsShown() const;

protected:
    void Awake() override;

private:
    UIPanelAnimator* Animator();

    engine::Ref<UIPanelAnimator> _animator;
};

}  // namespace Game
