/*
 * Shows a hint overlay that points the player from one named board piece to another. Create builds
 * the child objects and hands them to Setup, which stores the references and ends hidden. Show
 * looks up three pieces in the Steps table, turns their live positions into canvas points, and
 * passes these to the hand and the touch strip. Visibility is held in the canvas group's alpha,
 * which Show and Hide write and IsShown reads back. Every stored reference is checked before use,
 * so a part that was not supplied is skipped.
 */
#include "game/play/UITutorial.h"

#include <string>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/play/board/Board.h"
#include "game/play/board/Piece.h"

namespace Game {

namespace {

struct StepRow {
    const char* From;
    const char* To;
    bool Text;
    const char* Strip;
};

// Board::ShufflePiecesForTutorial trades 001 with 005 and 003 with 004, so these names must stay
// in line with the pairs there. Each row's strip piece belongs to the pair that the row does not
// ask for.
constexpr StepRow Steps[] = {
    {"Piece.001", "Piece.005", true, "Piece.004"},
    {"Piece.004", "Piece.003", false, "Piece.001"},
};

// Turns a failed lookup into an exception that carries the name, so callers can use the result
// without a null check.
Piece* Named(Board* board, const char* name) {
    Piece* piece = board->GetPiece(name);
    if (!piece) throw engine::Exception(std::string("Tutorial piece not found. name=") + name);
    return piece;
}

}  // namespace

UITutorial* UITutorial::Create(engine::Transform* parent) {
    auto* root = engine::GameObject::CreateWith<engine::RectTransform>("UITutorial", parent);
    auto* canvas = static_cast<engine::RectTransform*>(root->GetTransform());
    auto* group = root->AddComponent<engine::CanvasGroup>();
    auto* handObject = engine::GameObject::CreateWith<engine::RectTransform>("Hand", canvas);
    auto* hand = handObject->AddComponent<UITutorialHand>();
    hand->SetHand(static_cast<engine::RectTransform*>(handObject->GetTransform()));
    auto* text = engine::GameObject::CreateWith<engine::RectTransform>("Text", canvas);
    auto* strip = engine::GameObject::CreateWith<engine::RectTransform>("Raycaster", canvas);
    auto* tutorial = root->AddComponent<UITutorial>();
    // No cameras are passed here, so positions go through Camera::Main() when it exists.
    tutorial->Setup(nullptr, nullptr, canvas, group, hand, text,
                    static_cast<engine::RectTransform*>(strip->GetTransform()));
    return tutorial;
}

void UITutorial::Setup(engine::Camera* worldCamera, engine::Camera* uiCamera, engine::RectTransform* canvas,
                       engine::CanvasGroup* canvasGroup, UITutorialHand* tutorialHand,
                       engine::GameObject* tutorialText, engine::RectTransform* raycaster) {
    _worldCamera = engine::Ref<engine::Camera>(worldCamera);
    _uiCamera = engine::Ref<engine::Camera>(uiCamera);
    _canvas = engine::Ref<engine::RectTransform>(canvas);
    _canvasGroup = engine::Ref<engine::CanvasGroup>(canvasGroup);
    _tutorialHand = engine::Ref<UITutorialHand>(tutorialHand);
    _tutorialText = engine::Ref<engine::GameObject>(tutorialText);
    _raycaster = engine::Ref<engine::RectTransform>(raycaster);
    Hide();
}

void UITutorial::Show(int tutorialStep, Board* board) {
    if (tutorialStep > 2 || !board) return;
    const StepRow& row = Steps[tutorialStep == 1 ? 0 : 1];
    // All three lookups come before the first change to the overlay, so a missing piece throws and
    // leaves the display as it was. Positions are read from the transforms, so they follow the
    // shuffled places.
    engine::Vector2 from = WorldToScreenPosition(Named(board, row.From)->GetTransform()->Position());
    engine::Vector2 to = WorldToScreenPosition(Named(board, row.To)->GetTransform()->Position());
    engine::Vector2 strip = WorldToScreenPosition(Named(board, row.Strip)->GetTransform()->Position());
    if (auto* hand = _tutorialHand.Get()) hand->Setup(from, to);
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(1.0f);
        group->SetBlocksRaycasts(true);
    }
    if (auto* text = _tutorialText.Get()) text->SetActive(row.Text);
    MoveRaycaster(strip);
}

void UITutorial::Hide() {
    if (auto* hand = _tutorialHand.Get()) hand->StopAnimation();
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        // Alpha alone would leave an invisible overlay still catching touches.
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

// The result is a point local to the canvas when there is a canvas and the conversion succeeds,
// otherwise the plain screen point. With no camera at all, the world x and y stand in for the
// screen point.
engine::Vector2 UITutorial::WorldToScreenPosition(const engine::Vector3& worldPosition) const {
    engine::Camera* camera = _worldCamera.Get();
    if (!camera) camera = engine::Camera::Main();
    engine::Vector3 screen = camera ? camera->WorldToScreenPoint(worldPosition) : worldPosition;
    engine::Vector2 local(screen.x, screen.y);
    engine::Vector2 result = local;
    if (auto* canvas = _canvas.Get())
        if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas, local, result)) return result;
    return local;
}

void UITutorial::MoveRaycaster(engine::Vector2 targetPosition) {
    auto* strip = _raycaster.Get();
    if (!strip) return;
    engine::Vector2 position = strip->AnchoredPosition();
    // Only the height follows the target; x stays as laid out. A strip at (0, 50) with a target of
    // (120, -30) ends at (0, -30).
    position.y = targetPosition.y;
    strip->SetAnchoredPosition(position);
}

}  // namespace Game
