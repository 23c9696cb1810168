#pragma once

// What the level lists share around their grid of level cells: the page dialog and its two ways
// back, the content the cells sit in, the star total's text, and the result a pick or the back
// key decides. `Page` is the list itself; it shows its cells and runs its own pick.

#include <exception>
#include <functional>

#include "engine/async/FrameWaits.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Text.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/levels/LevelCellGrid.h"
#include "game/shell/levels/UILevelDialog.h"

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
    // A pick through the level dialog, which `show` opens: the page's own ways back are off while
    // it is open, and Play decides the page's result with the dialog's level and difficulty.
    static engine::Task<void> PickThroughDialogAsync(engine::Ref<Page> self, std::function<void(UILevelDialog&)> show,
                                                     engine::CancellationToken ct) {
        auto* dialog = UILevelDialog::Instance();
        auto* page = self.Get();
        if (!dialog || !page) co_return;
        page->_picking = true;
        if (auto* own = page->_dialog.Get()) own->SetBackButtonClosingEnabled(false);
        show(*dialog);
        std::exception_ptr failure;
        try {
            auto waiting = engine::WaitWhile(
                [] {
                    auto* d = UILevelDialog::Instance();
                    return d && d->IsShow();
                },
                ct);
            co_await waiting;
        } catch (...) {
            failure = std::current_exception();
        }
        page = self.Get();
        if (!page) co_return;
        page->_picking = false;
        if (auto* own = page->_dialog.Get()) own->SetBackButtonClosingEnabled(true);
        if (failure) std::rethrow_exception(failure);
        dialog = UILevelDialog::Instance();
        if (dialog && dialog->Result() == UILevelDialog::ResultType::Play && page->_result == ResultType::None) {
            page->_selectedDifficulty = dialog->SelectedDifficulty();
            page->_selectedLevel = dialog->Level();
            page->_result = ResultType::SelectLevel;
        }
    }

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
