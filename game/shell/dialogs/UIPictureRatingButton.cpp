/*
 * Keeps one rating of Like, Dislike or None and mirrors it in two pairs of active and inactive
 * images. Show decides whether the buttons are offered and clears the rating; taps go through Tap,
 * which changes the rating and redraws.
 */
#include "game/shell/dialogs/UIPictureRatingButton.h"

#include "engine/core/GameObject.h"
#include "game/foundation/core/ObjectUtils.h"
#include "game/services/hub/RemoteSettings.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game {

void UIPictureRatingButton::Bind(const Parts& p) {
    _likeButton = engine::Ref<UIMyButton>(p.LikeButton);
    _dislikeButton = engine::Ref<UIMyButton>(p.DislikeButton);
    _likeActive = engine::Ref<engine::GameObject>(p.LikeActive);
    _likeInactive = engine::Ref<engine::GameObject>(p.LikeInactive);
    _dislikeActive = engine::Ref<engine::GameObject>(p.DislikeActive);
    _dislikeInactive = engine::Ref<engine::GameObject>(p.DislikeInactive);
    _question = engine::Ref<engine::GameObject>(p.Question);
    // Without this, a second Bind would make one tap call Tap twice, choosing a rating and taking
    // it straight back.
    _subscriptions.Clear();
    engine::Ref<UIPictureRatingButton> self(this);
    if (p.LikeButton)
        _subscriptions.Add(p.LikeButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            if (auto* rating = self.Get()) rating->Tap(Game::PictureRating::Like);
        }));
    if (p.DislikeButton)
        _subscriptions.Add(p.DislikeButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            if (auto* rating = self.Get()) rating->Tap(Game::PictureRating::Dislike);
        }));
}

void UIPictureRatingButton::Show() {
    const bool offered = RemoteSettings::IsAbKey(AbKeys::picrating);
    for (auto* button : {_likeButton.Get(), _dislikeButton.Get()})
        if (button) button->GetGameObject()->SetActive(offered);
    SetActive(_question, offered);
    // Each show starts unrated, so a choice made for the previous picture is not carried over.
    _pictureRating = Game::PictureRating::None;
    UpdateActive();
}

// From None, tapping Like gives Like and tapping it again gives None. With Like chosen, tapping
// Dislike switches directly to Dislike.
void UIPictureRatingButton::Tap(Game::PictureRating rating) {
    _pictureRating = _pictureRating == rating ? Game::PictureRating::None : rating;
    UpdateActive();
}

// Derives all four images from _pictureRating. SetPictureRating only stores the value, so this
// must be called after it for the change to appear.
void UIPictureRatingButton::UpdateActive() {
    SetActive(_likeActive, _pictureRating == Game::PictureRating::Like);
    SetActive(_likeInactive, _pictureRating != Game::PictureRating::Like);
    SetActive(_dislikeActive, _pictureRating == Game::PictureRating::Dislike);
    SetActive(_dislikeInactive, _pictureRating != Game::PictureRating::Dislike);
}

}  // namespace Game
