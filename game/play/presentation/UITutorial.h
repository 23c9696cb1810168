#pragma once

#include "engine/base/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/core/SceneSingleton.h"
#include "game/play/presentation/UITutorialHand.h"

namespace Game {

class Board;

// The first level's overlay: a hand that drags one traded piece onto its partner (step 1 with
// the explanatory text, step 2 without), and a strip that catches touches over the other pair.
// When the board's view changes (the window is resized) the shown step follows it.
class UITutorial : public SceneSingleton<UITutorial> {
public:
    static constexpr const char* HandSpriteName = "Icons/Hand";
    static constexpr const char* DefaultText = "Drag the piece to swap it into place";

    // A ready overlay stretched over `parent` (none: the scene root), with its hand, text and
    // strip. Points on the board are seen through `worldCamera` (none: the puzzle camera).
    static UITutorial* Create(engine::Transform* parent = nullptr, engine::Camera* worldCamera = nullptr);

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
    void LateUpdate() override;

private:
    struct View {
        int ScreenWidth = 0, ScreenHeight = 0;
        float Size = 0;
        engine::Rect Pixels;
        bool operator==(const View&) const = default;
    };

    engine::Camera* WorldCamera() const;
    View CurrentView() const;
    engine::Vector2 WorldToScreenPosition(const engine::Vector3& worldPosition) const;
    void MoveRaycaster(engine::Vector2 targetPosition);
    // The strip as tall as the piece it lies over.
    void FitRaycaster(const engine::Vector3& pieceCenter, float pieceHalfDepth);

    engine::Ref<engine::Camera> _worldCamera;
    engine::Ref<engine::Camera> _uiCamera;
    engine::Ref<engine::RectTransform> _canvas;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<UITutorialHand> _tutorialHand;
    engine::Ref<engine::GameObject> _tutorialText;
    engine::Ref<engine::RectTransform> _raycaster;
    // What is shown, so a changed view can show it again.
    int _shownStep = 0;
    engine::Ref<Board> _shownBoard;
    View _shownView;
};

}  // namespace Game
