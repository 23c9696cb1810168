#pragma once

// What the level lists share around their grid of level cells: the page dialog and its two ways
// back, the content the cells sit in, the star total's text, and the result a pick or the back
// key decides. `Page` is the list itself; it shows its cells and runs its own pick.

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Text.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/levels/LevelCellGrid.h"

namespace Game {

template <class Page>
class LevelCellPage : public SceneSingleton<Page> {
public:
    enum class ResultType { None = 0, SelectLevel = 1, Back = 2 };
    static constexpr int Columns = LevelCellGrid::Columns;
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        engine::Transform* Content = nullptr;
        UIMyButton* BackButton = nullptr;
        engine::Text* StarText = nullptr;
    };

    void Setup(const Parts& parts) {
        _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
        _content = engine::Ref<engine::Transform>(parts.Content);
        _starText = engine::Ref<engine::Text>(parts.StarText);
        engine::Ref<Page> self(static_cast<Page*>(this));
        BindLevelPageBack(
            parts.Dialog, parts.BackButton,
            [self] {
                if (auto* page = self.Get()) page->OnBackClick();
            },
            _subscriptions);
    }
    void Hide() {
        if (auto* dialog = _dialog.Get()) dialog->Hide();
    }
    // The back key or button: ignored while a pick runs or once a result is decided.
    void OnBackClick() {
        if (_result == ResultType::None && !_picking) _result = ResultType::Back;
    }

    ResultType Result() const { return _result; }
    int SelectedLevel() const { return _selectedLevel; }
    Game::Difficulty SelectedDifficulty() const { return _selectedDifficulty; }
    bool IsShow() const {
        auto* dialog = _dialog.Get();
        return dialog && dialog->IsShow();
    }
    // The cell the list is centred on, 0 when the focus was not among its levels.
    int FocusedLevel() const { return _focusedLevel; }
    UIMyButton* CellButton(int level) const { return _grid.CellButton(level); }
    bool IsCellOpen(int level) const { return _grid.IsCellOpen(level); }

protected:
    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::Text> _starText;
    LevelCellGrid _grid;
    engine::CompositeDisposable _subscriptions;
    ResultType _result = ResultType::None;
    int _selectedLevel = 0;
    Game::Difficulty _selectedDifficulty = Game::Difficulty::Normal;
    int _focusedLevel = 0;
    bool _picking = false;
};

}  // namespace Game
