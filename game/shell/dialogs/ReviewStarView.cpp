/*
 * Wraps one star's image and button for the review prompt. Setup supplies both sprites and the
 * controls; the other methods look the controls up through Ref and do nothing, or report false or
 * 0, when one is absent.
 */
#include "game/shell/dialogs/ReviewStarView.h"

namespace Ostrinel::ReviewDialog {

void ReviewStarView::Setup(std::shared_ptr<engine::Sprite> emptyStarSprite,
                           std::shared_ptr<engine::Sprite> filledStarSprite, engine::Image* starImage,
                           engine::Button* button) {
    _emptyStarSprite = std::move(emptyStarSprite);
    _filledStarSprite = std::move(filledStarSprite);
    _starImage = engine::Ref<engine::Image>(starImage);
    _button = engine::Ref<engine::Button>(button);
}

void ReviewStarView::SetStarSprite(bool isFilled) {
    if (auto* image = _starImage.Get()) image->SetSprite(isFilled ? _filledStarSprite : _emptyStarSprite);
}

// Compares the sprite on display instead of keeping a flag. The check on _filledStarSprite stops
// an image without a sprite from counting as filled when no filled sprite was given.
bool ReviewStarView::IsFilled() const {
    auto* image = _starImage.Get();
    return image && _filledStarSprite && image->GetSprite() == _filledStarSprite;
}

void ReviewStarView::AddListener(std::function<void()> action) {
    if (auto* button = _button.Get()) button->OnClick().AddListener(std::move(action));
}

// Clears the button's whole click list, not just what AddListener put there.
void ReviewStarView::RemoveAllListeners() {
    if (auto* button = _button.Get()) button->OnClick().RemoveAllListeners();
}

int ReviewStarView::ListenerCount() const {
    auto* button = _button.Get();
    return button ? button->OnClick().ListenerCount() : 0;
}

}  // namespace Ostrinel::ReviewDialog
