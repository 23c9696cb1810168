#pragma once

// One group's level list: numbered cells with the three difficulty stars, grey when not reached.
// A tap on an open cell opens the level start dialog; a playable row there decides Result.
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/shell/levels/LevelCellPage.h"

namespace Game {

class UILevelList : public LevelCellPage<UILevelList> {
public:
    void Show(int groupNo, int focusLevel);
    void OnClick(int level);

    int CellCount() const { return _shownCount; }
    std::string CellText(int level) const { return _grid.CellText(level); }

private:
    static engine::Task<void> PickAsync(engine::Ref<UILevelList> self, int level, engine::CancellationToken ct);
    int _shownCount = 0;
};

}  // namespace Game
