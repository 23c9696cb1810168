#pragma once

#include "engine/base/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/SceneSingleton.h"
#include "game/play/UITutorialHand.h"

namespace Game {

class Board;

// The first level's overlay: a hand that drags one traded piece onto its partner (step 1 with
// the explanatory text, step 2 without), and a strip that catches touches over the other pair.
class UITutorial : public SceneSingleton<UITutorial> {
public:
    // A ready overlay on a new object under `parent` (none: the scene root).
    static UITutorial* Create(engine::Transform* parent = nullptr);

    void Setup(engine::Camera* worldCamera, engine::Camera* uiCamera, engine::RectTransform* canvas,
               engine::CanvasGroup* canvasGroup, UITutorialHand* tutorialHand, engine::GameObject* tutorialText,
               engine::RectTransform* raycaster);

    // Steps 1 and 2; a later step changes nothing. Throws when the board lacks a named piece.
    void Show(int tutorialStep, Board* board);
    void Hide();

    bool IsShown() const;
    UITutorialHand* Hand() const { return _tutorialHand.Get(); }
    bool IsTextShown() const;
    engine::RectTransform* Raycaster() const { return _raycaster.Get(); }

protected:
    void Awake() override { Hide(); }

private:
    engine::Vector2 WorldToScreenPosition(const engine::Vector3& worldPosition) const;
    void MoveRaycaster(engine::Vector2 targetPosition);

    engine::Ref<engine::Camera> _worldCamera;
    engine::Ref<engine::Camera> _uiCamera;
    engine::Ref<engine::RectTransform> _canvas;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<UITutorialHand> _tutorialHand;
    engine::Ref<engine::GameObject> _tutorialText;
    engine::Ref<engine::RectTransform> _raycaster;
};

}  // namespace Game
