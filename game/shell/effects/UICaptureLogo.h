#pragma once

#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace Game {

// The logo drawn into a shared capture: hidden except while the play controller captures.
class UICaptureLogo : public SceneSingleton<UICaptureLogo> {
public:
    void Bind(engine::CanvasGroup* canvasGroup, engine::GameObject* portraitLogo, engine::GameObject* landscapeLogo);
    void Show();
    void Hide();

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::GameObject> _portraitLogo;
    engine::Ref<engine::GameObject> _landscapeLogo;
};

}  // namespace Game
