#pragma once
// One dated event's level list: the event's banner, and under it the same level cells as the
// main list, opened at the event's current level. While the level start dialog is up the page
// leaves the back key to it.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/shell/levels/LevelCellPage.h"

namespace Game {

class UIEventLevelList : public LevelCellPage<UIEventLevelList> {
public:
    struct EventParts {
        engine::Image* Banner = nullptr;
    };
    void SetupEvent(const EventParts& parts);

    // Shows the page under the one page header (the event's name, the star total, back).
    void Show(Game::EventKey eventKey);
    void Hide();
    void OnClick(int level);

    Game::EventKey EventKey() const { return _eventKey; }
    int CellCount() const { return _grid.Size(); }
    std::string StarText() const;

private:
    Game::EventKey _eventKey = Game::EventKey::None;
    engine::Ref<engine::Image> _banner;
    std::string _stars;
};

}  // namespace Game
