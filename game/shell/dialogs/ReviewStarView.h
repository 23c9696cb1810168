#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Ostrinel::ReviewDialog {

// One star of the review prompt: a button whose image shows the empty or the filled star.
class ReviewStarView : public engine::Component {
public:
    void Setup(std::shared_ptr<engine::Sprite> emptyStarSprite, std::shared_ptr<engine::Sprite> filledStarSprite,
               engine::Image* starImage, engine::Button* button);

    void SetStarSprite(bool isFilled);
    bool IsFilled() const;
    void AddListener(std::function<void()> action);
    void RemoveAllListeners();
    int ListenerCount() const;

private:
    std::shared_ptr<engine::Sprite> _emptyStarSprite;
    std::shared_ptr<engine::Sprite> _filledStarSprite;
    engine::Ref<engine::Image> _starImage;
    engine::Ref<engine::Button> _button;
};

}  // namespace Ostrinel::ReviewDialog
