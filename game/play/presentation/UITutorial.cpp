/*
 * Draws the tutorial overlay and keeps it lined up with the board's pieces. Show picks a row of
 * Steps, finds its pieces by name, projects their world positions into canvas coordinates, passes
 * the two ends to the hand's looping animation and fits the strip over a third piece. It also
 * records the step, board and view; LateUpdate compares that view with the current one and calls
 * Show again when they differ. Hide clears the step and board, which ends that watching. Setup has
 * to supply the parts before Show can display anything, and Create does so.
 */
#include "game/play/presentation/UITutorial.h"

#include <string>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/foundation/theme/Theme.h"
#include "game/play/board/Board.h"
#include "game/play/board/Piece.h"
#include "game/play/presentation/CameraController.h"

namespace Game {

namespace {

// One taught move: the hand goes from From to To, Text says whether the explanatory panel is on,
// and Strip names the piece the strip is laid over.
struct StepRow {
    const char* From;
    const char* To;
    bool Text;
    const char* Strip;
};

// Each row's strip piece is the one the other row moves: while Piece.001 is taught the strip lies
// over Piece.004, and the other way round.
constexpr StepRow Steps[] = {
    {"Piece.001", "Piece.005", true, "Piece.004"},
    {"Piece.004", "Piece.003", false, "Piece.001"},
};

// Throws instead of returning null, so callers can use the result unchecked.
Piece* Named(Board* board, const char* name) {
    Piece* piece = board->GetPiece(name);
    if (!piece) throw engine::Exception(std::string("Tutorial piece not found. name=") + name);
    return piece;
}

// The cast is unchecked, so the object must have been created with a RectTransform.
engine::RectTransform* RectOf(engine::GameObject* object) {
    return static_cast<engine::RectTransform*>(object->GetTransform());
}

// Both anchors are the same point, so size is the panel's real size and position its offset from
// that point of the parent.
engine::GameObject* Panel(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                          engine::Vector2 position, engine::Vector2 size, engine::Color colour) {
    auto* object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rect = RectOf(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(false);
    return object;
}

// The hand: the theme's pointer icon (drawn pointing down, its tip at the bottom centre), else a
// finger and palm drawn from boxes pointing up. Its pivot is the fingertip, which is what lands
// on the pieces.
UITutorialHand* BuildHand(engine::RectTransform* canvas) {
    auto* object = engine::GameObject::CreateWith<engine::RectTransform>("Hand", canvas);
    auto* rect = RectOf(object);
    rect->SetSizeDelta({84, 84});
    // A sprite resource of this name wins over the theme's icon; the boxes are drawn only when
    // neither gives a sprite.
    auto sprite = engine::Resources::Load<engine::Sprite>(UITutorial::HandSpriteName);
    if (!sprite) sprite = Theme::IconSprite(Theme::Icons::Hand, 84);
    rect->SetPivot({0.5f, sprite ? 0.0f : 1.0f});
    if (sprite) {
        auto* image = object->AddComponent<engine::Image>();
        image->SetSprite(std::move(sprite));
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
    } else {
        const engine::Color outline = Theme::Ink;
        const engine::Color skin(1, 1, 1, 1);
        // Both outlines come before both fills, so where finger and palm overlap the fills cover
        // the outline and the two read as one shape. Each fill is 6 smaller than its outline both
        // ways, such as 20 by 46 in 26 by 52.
        Panel("FingerOutline", rect, {0.5f, 1}, {0, -24}, {26, 52}, outline);
        Panel("PalmOutline", rect, {0.5f, 0}, {4, 24}, {58, 48}, outline);
        Panel("Finger", rect, {0.5f, 1}, {0, -25}, {20, 46}, skin);
        Panel("Palm", rect, {0.5f, 0}, {4, 24}, {52, 42}, skin);
    }
    auto* hand = object->AddComponent<UITutorialHand>();
    hand->SetHand(rect);
    return hand;
}

engine::GameObject* BuildText(engine::RectTransform* canvas) {
    // Hung from the bottom centre: with a centred pivot, a panel 64 high placed at 44 has its
    // lower edge 12 above the canvas's.
    auto* panel = Panel("Text", canvas, {0.5f, 0}, {0, 44}, {500, 64}, engine::Color(1, 1, 1, 0.92f));
    auto* labelObject = engine::GameObject::CreateWith<engine::RectTransform>("Label", panel->GetTransform());
    RectOf(labelObject)->StretchToParent();
    auto* label = labelObject->AddComponent<engine::Text>();
    label->SetText(UITutorial::DefaultText);
    label->SetFontSize(24);
    label->SetColor(Theme::Ink);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return panel;
}

}  // namespace

UITutorial* UITutorial::Create(engine::Transform* parent, engine::Camera* worldCamera) {
    auto* root = engine::GameObject::CreateWith<engine::RectTransform>("UITutorial", parent);
    auto* canvas = static_cast<engine::RectTransform*>(root->GetTransform());
    canvas->StretchToParent();
    auto* group = root->AddComponent<engine::CanvasGroup>();

    // The strip catches presses over the pair that is not being taught; it is sized to a piece
    // when a step is shown.
    auto* strip = engine::GameObject::CreateWith<engine::RectTransform>("Raycaster", canvas);
    auto* stripRect = RectOf(strip);
    // The anchors span the full width at mid-height, so a width delta of 0 means as wide as the
    // canvas and later steps need to change only the y values.
    stripRect->SetAnchors({0, 0.5f}, {1, 0.5f});
    stripRect->SetSizeDelta({0, 120});
    stripRect->SetAnchoredPosition({0, 0});
    // Alpha 0 keeps the strip unseen. Its raycast target is not switched off as on the other
    // images, since this one is there to take presses.
    strip->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));

    auto* text = BuildText(canvas);
    // Created last, so the hand is drawn over the strip and the text.
    auto* hand = BuildHand(canvas);

    auto* tutorial = root->AddComponent<UITutorial>();
    tutorial->Setup(worldCamera, nullptr, canvas, group, hand, text, stripRect);
    return tutorial;
}

void UITutorial::Setup(engine::Camera* worldCamera, engine::Camera* uiCamera, engine::RectTransform* canvas,
                       engine::CanvasGroup* canvasGroup, UITutorialHand* tutorialHand, engine::GameObject* tutorialText,
                       engine::RectTransform* raycaster) {
    _worldCamera = engine::Ref<engine::Camera>(worldCamera);
    _uiCamera = engine::Ref<engine::Camera>(uiCamera);
    _canvas = engine::Ref<engine::RectTransform>(canvas);
    _canvasGroup = engine::Ref<engine::CanvasGroup>(canvasGroup);
    _tutorialHand = engine::Ref<UITutorialHand>(tutorialHand);
    _tutorialText = engine::Ref<engine::GameObject>(tutorialText);
    _raycaster = engine::Ref<engine::RectTransform>(raycaster);
    // Has to follow the assignments, so that it acts on the new hand and group.
    Hide();
}

void UITutorial::Show(int tutorialStep, Board* board) {
    if (tutorialStep > 2 || !board) return;
    const StepRow& row = Steps[tutorialStep == 1 ? 0 : 1];
    // The three pieces are looked up before anything is changed, so a missing one throws with the
    // overlay and the recorded step as they were.
    engine::Vector2 from = WorldToScreenPosition(Named(board, row.From)->GetTransform()->Position());
    engine::Vector2 to = WorldToScreenPosition(Named(board, row.To)->GetTransform()->Position());
    Piece* stripPiece = Named(board, row.Strip);
    const engine::Vector3 stripCenter = stripPiece->GetTransform()->Position();
    engine::Vector2 strip = WorldToScreenPosition(stripCenter);
    _shownStep = tutorialStep;
    _shownBoard = engine::Ref<Board>(board);
    // The view these positions were computed in; LateUpdate takes any difference from it as a
    // reason to place everything again.
    _shownView = CurrentView();
    if (auto* hand = _tutorialHand.Get()) hand->Setup(from, to);
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(1.0f);
        group->SetBlocksRaycasts(true);
    }
    if (auto* text = _tutorialText.Get()) text->SetActive(row.Text);
    FitRaycaster(stripCenter, stripPiece->InitialTemplateBounds().Extents.z);
    MoveRaycaster(strip);
}

void UITutorial::LateUpdate() {
    if (_shownStep == 0 || CurrentView() == _shownView) return;
    Board* board = _shownBoard.Get();
    if (!board) {
        // Without a board there is nothing to line up with, so zeroing the step ends the checks;
        // fading the overlay is left to Hide.
        _shownStep = 0;
        return;
    }
    // Showing the step again also restarts the hand's animation from its new start point.
    Show(_shownStep, board);
}

// Awake calls this too, and Create adds the component before Setup fills the refs, so each part is
// checked.
void UITutorial::Hide() {
    _shownStep = 0;
    _shownBoard = engine::Ref<Board>();
    if (auto* hand = _tutorialHand.Get()) hand->StopAnimation();
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
    }
}

bool UITutorial::IsShown() const {
    auto* group = _canvasGroup.Get();
    return group && group->Alpha() > 0.0f;
}

bool UITutorial::IsTextShown() const {
    auto* text = _tutorialText.Get();
    return text && text->ActiveSelf();
}

// Resolved on every call, so if the given camera is destroyed the next choice takes over.
engine::Camera* UITutorial::WorldCamera() const {
    if (auto* camera = _worldCamera.Get()) return camera;
    if (auto* camera = CameraController::MainCamera()) return camera;
    return engine::Camera::Main();
}

// A re-show is triggered by these four values alone. Without a camera, Size and Pixels keep their
// defaults, so a camera turning up later normally counts as a change.
UITutorial::View UITutorial::CurrentView() const {
    View view;
    view.ScreenWidth = engine::Screen::Width();
    view.ScreenHeight = engine::Screen::Height();
    if (auto* camera = WorldCamera()) {
        view.Size = camera->OrthographicSize();
        view.Pixels = camera->PixelRect();
    }
    return view;
}

// The result is in the canvas's local coordinates, which the hand and strip are placed in. Without
// a canvas, or when the conversion fails, it is the raw screen point; without a camera the world x
// and y stand in for that point.
engine::Vector2 UITutorial::WorldToScreenPosition(const engine::Vector3& worldPosition) const {
    engine::Camera* camera = WorldCamera();
    engine::Vector3 screen = camera ? camera->WorldToScreenPoint(worldPosition) : worldPosition;
    engine::Vector2 local(screen.x, screen.y);
    engine::Vector2 result = local;
    if (auto* canvas = _canvas.Get())
        if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas, local, result)) return result;
    return local;
}

// World z runs up the screen here, so the piece's far and near edges are projected and their
// distance becomes the strip's height: edges at y 160 and 40 give 120. A half depth or height that
// is not positive keeps the previous size.
void UITutorial::FitRaycaster(const engine::Vector3& pieceCenter, float pieceHalfDepth) {
    auto* strip = _raycaster.Get();
    if (!strip || !(pieceHalfDepth > 0)) return;
    const engine::Vector3 up(0, 0, pieceHalfDepth);
    const float height = WorldToScreenPosition(pieceCenter + up).y - WorldToScreenPosition(pieceCenter - up).y;
    if (height > 0) strip->SetSizeDelta({strip->SizeDelta().x, height});
}

void UITutorial::MoveRaycaster(engine::Vector2 targetPosition) {
    auto* strip = _raycaster.Get();
    if (!strip) return;
    // Only y follows the piece; x is kept because the strip already spans the width.
    engine::Vector2 position = strip->AnchoredPosition();
    position.y = targetPosition.y;
    strip->SetAnchoredPosition(position);
}

}  // namespace Game
