#pragma once

#include "engine/core/Component.h"
#include "engine/rx/Disposable.h"
#include "game/services/analytics/PictureRating.h"

namespace engine {
class GameObject;
}

namespace Game {

class UIMyButton;

// Like and dislike under the result: a second tap on the chosen one takes the rating back.
// Offered only to the "picrating" group; the question above the buttons goes with them, so no
// one is asked what they cannot answer.
class UIPictureRatingButton : public engine::Component {
public:
    struct Parts {
        UIMyButton* LikeButton = nullptr;
        UIMyButton* DislikeButton = nullptr;
        engine::GameObject* LikeActive = nullptr;
        engine::GameObject* LikeInactive = nullptr;
        engine::GameObject* DislikeActive = nullptr;
        engine::GameObject* DislikeInactive = nullptr;
        // The question over the buttons; shown exactly when they are.
        engine::GameObject* Question = nullptr;
    };
    void Bind(const Parts& parts);

    void Show();
    void UpdateActive();

    Game::PictureRating PictureRating() const { return _pictureRating; }
    void SetPictureRating(Game::PictureRating rating) { _pictureRating = rating; }

private:
    void Tap(Game::PictureRating rating);

    engine::Ref<UIMyButton> _likeButton, _dislikeButton;
    engine::Ref<engine::GameObject> _likeActive, _likeInactive, _dislikeActive, _dislikeInactive, _question;
    Game::PictureRating _pictureRating = Game::PictureRating::None;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace Game
