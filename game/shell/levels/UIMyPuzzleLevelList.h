#pragma once

// One puzzle pack's level list: the same level cells as the main list, opened at the pack's
// current level. While the level start dialog is up the page leaves the back key to it.
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/shell/levels/LevelCellPage.h"

namespace Game {

class UIMyPuzzleLevelList : public LevelCellPage<UIMyPuzzleLevelList> {
public:
    void Show(Game::PuzzlePackKey puzzlePackKey);
    void OnClick(int level);

    Game::PuzzlePackKey PuzzlePackKey() const { return _puzzlePackKey; }
    bool IsGrayScaleMode() const { return _isGrayScaleMode; }
    bool IsRotationMode() const { return _isRotationMode; }
    int CellCount() const { return _grid.Size(); }
    std::string StarText() const;

private:
    Game::PuzzlePackKey _puzzlePackKey = Game::PuzzlePackKey::None;
    bool _isGrayScaleMode = false;
    bool _isRotationMode = false;
};

}  // namespace Game
