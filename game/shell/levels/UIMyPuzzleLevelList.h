#pragma once

// One puzzle pack's level list: the same level cells as the main list, opened at the pack's
// current level. While the level start dialog is up the page leaves the back key to it.
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"
#include "game/shell/levels/LevelCellGrid.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Game {
class UIMyButton;
class UISimpleDialog;

class UIMyPuzzleLevelList : public SceneSingleton<UIMyPuzzleLevelList> {
public:
    enum class ResultType { None = 0, SelectLevel = 1, Back = 2 };
    static constexpr int Columns = LevelCellGrid::Columns;
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        engine::Transform* Content = nullptr;
        UIMyButton* BackButton = nullptr;
        engine::Text* StarText = nullptr;
    };
    void Setup(const Parts& parts);
    void Show(Game::PuzzlePackKey puzzlePackKey);
    void Hide();
    void OnClick(int level);
    void OnBackClick();

    ResultType Result() const { return _result; }
    int SelectedLevel() const { return _selectedLevel; }
    Game::Difficulty SelectedDifficulty() const { return _selectedDifficulty; }
    Game::PuzzlePackKey PuzzlePackKey() const { return _puzzlePackKey; }
    bool IsGrayScaleMode() const { return _isGrayScaleMode; }
    bool IsRotationMode() const { return _isRotationMode; }
    bool IsShow() const;
    int CellCount() const { return _grid.Size(); }
    int FocusedLevel() const { return _focusedLevel; }
    UIMyButton* CellButton(int level) const { return _grid.CellButton(level); }
    bool IsCellOpen(int level) const { return _grid.IsCellOpen(level); }
    std::string StarText() const;

private:
    static engine::Task<void> PickAsync(engine::Ref<UIMyPuzzleLevelList> self, int level, engine::CancellationToken ct);
    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::Text> _starText;
    LevelCellGrid _grid;
    engine::CompositeDisposable _subscriptions;
    ResultType _result = ResultType::None;
    Game::PuzzlePackKey _puzzlePackKey = Game::PuzzlePackKey::None;
    int _selectedLevel = 0;
    Game::Difficulty _selectedDifficulty = Game::Difficulty::Normal;
    int _focusedLevel = 0;
    bool _isGrayScaleMode = false;
    bool _isRotationMode = false;
    bool _picking = false;
};

}  // namespace Game
