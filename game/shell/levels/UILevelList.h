#pragma once

// One group's level list: numbered cells with the three difficulty stars, grey when not reached.
// A tap on an open cell opens the level start dialog; a playable row there decides Result.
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

class UILevelList : public SceneSingleton<UILevelList> {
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
    void Show(int groupNo, int focusLevel);
    void Hide();
    void OnClick(int level);
    void OnBackClick();

    ResultType Result() const { return _result; }
    int SelectedLevel() const { return _selectedLevel; }
    Game::Difficulty SelectedDifficulty() const { return _selectedDifficulty; }
    bool IsShow() const;
    int CellCount() const { return _shownCount; }
    // The cell the list is centred on, 0 when the focus was not in the group.
    int FocusedLevel() const { return _focusedLevel; }
    UIMyButton* CellButton(int level) const { return _grid.CellButton(level); }
    bool IsCellOpen(int level) const { return _grid.IsCellOpen(level); }
    std::string CellText(int level) const { return _grid.CellText(level); }

private:
    static engine::Task<void> PickAsync(engine::Ref<UILevelList> self, int level, engine::CancellationToken ct);
    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::Text> _starText;
    LevelCellGrid _grid;
    engine::CompositeDisposable _subscriptions;
    ResultType _result = ResultType::None;
    int _selectedLevel = 0;
    Game::Difficulty _selectedDifficulty = Game::Difficulty::Normal;
    int _shownCount = 0;
    int _focusedLevel = 0;
    bool _picking = false;
};

}  // namespace Game
