#pragma once
// One open event's banner on the special puzzles page: its picture, its name and the time left,
// counted each frame from the event's end and the UTC clock (a zone or daylight-saving change
// while the page is open does not move it).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/catalogue/Enums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game {
class UIMyButton;

class UIEventBanner : public engine::Component {
public:
    struct Parts {
        UIMyButton* MainPanelButton = nullptr;
        engine::Image* Bg = nullptr;
        engine::Text* ThumbnailText = nullptr;
        engine::Text* RemainTimeText = nullptr;
    };
    void Bind(const Parts& parts);
    void Setup(Game::EventKey eventKey);
    Game::EventKey EventKey() const { return _eventKey; }
    std::function<void(Game::EventKey)> OnClicked;

protected:
    void Update() override;

private:
    engine::Ref<engine::Image> _bg;
    engine::Ref<engine::Text> _thumbnailText, _remainTimeText;
    engine::CompositeDisposable _subscriptions;
    Game::EventKey _eventKey = Game::EventKey::None;
};

}  // namespace Game
