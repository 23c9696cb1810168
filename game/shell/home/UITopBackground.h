#pragma once

#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class CanvasGroup;
}

namespace Game {

// The top page's backdrop, behind the page: shown and hidden with it, and hidden until then.
// While shown it takes the taps that fall through the page.
class UITopBackground : public SceneSingleton<UITopBackground> {
public:
    // Starts hidden.
    void Setup(engine::CanvasGroup* canvasGroup);
    void Show();
    void Hide();
    bool IsShow() const;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace Game
