/*
 * Fills the grid with the levels of one group and turns a tap on an open cell into a pick through
 * the level dialog. Show refits the cells, refreshes their state and clears the result. OnClick
 * starts PickAsync, which opens the dialog, waits for it to close and copies its choice into the
 * page. The picking flag and the result together keep a second pick from starting.
 */
#include "game/shell/levels/UILevelList.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/play/level/LevelDifficulty.h"
#include "game/play/level/LevelGroup.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/levels/UILevelDialog.h"

namespace Game {

void UILevelList::Show(int groupNo, int focusLevel) {
    const int first = LevelGroup::GetLevelBegin(groupNo);
    // Both ends belong to the group, so levels 41 to 80 make 40 cells.
    const int n = LevelGroup::GetLevelEnd(groupNo) - first + 1;
    auto* content = _content.Get();
    engine::Ref<UILevelList> self(this);
    // Cells are kept between shows and refitted to the group's size.
    _grid.Fit(
        content, n, "LevelCell",
        [self](int index) {
            // The handler knows only the cell's position and looks the level up on each tap, since
            // a kept cell may show another level after the next Show. The size check guards that
            // lookup when the grid has fewer cells.
            auto* page = self.Get();
            if (!page || index >= page->_grid.Size()) return;
            page->OnClick(page->_grid.LevelAt(index));
        },
        _subscriptions);
    _focusedLevel = 0;
    for (int i = 0; i < _grid.Size(); ++i) {
        const int level = first + i;
        const std::array<bool, 3> completed{LevelDifficulty::IsCompleted(level, Difficulty::Normal),
                                            LevelDifficulty::IsCompleted(level, Difficulty::Hard),
                                            LevelDifficulty::IsCompleted(level, Difficulty::Expert)};
        // A cell counts as open by its Normal difficulty alone; the dialog decides for Hard and
        // Expert row by row.
        _grid.ShowCell(i, level, LevelDifficulty::IsOpen(level, Difficulty::Normal), completed);
        if (level == focusLevel) _focusedLevel = level;
    }
    _shownCount = n;
    if (auto* text = _starText.Get())
        text->SetText(engine::Format("{0}/{1}", LevelGroup::CalcStarNumInGroup(groupNo),
                                     LevelGroup::GetMaxStarNumInGroup(groupNo)));
    _result = ResultType::None;
    _selectedDifficulty = Difficulty::Normal;
    if (auto* dialog = _dialog.Get()) dialog->ShowImmediately();
}

void UILevelList::OnClick(int level) {
    if (!_grid.IsCellOpen(level) || _picking || _result != ResultType::None) return;
    // The task runs on its own after this call, with a token tied to the destruction of this page.
    PickAsync(engine::Ref<UILevelList>(this), level, GetCancellationTokenOnDestroy()).Forget();
}

// The reference is passed by value, so the coroutine holds its own copy across the wait.
engine::Task<void> UILevelList::PickAsync(engine::Ref<UILevelList> self, int level, engine::CancellationToken ct) {
    auto* dialog = UILevelDialog::Instance();
    auto* page = self.Get();
    if (!dialog || !page) co_return;
    page->_picking = true;
    // This also resets the dialog's result, so a Play read after the wait comes from this opening
    // or a later one, not from an earlier pick.
    dialog->Show(level);
    auto waiting = engine::WaitWhile(
        [] {
            auto* d = UILevelDialog::Instance();
            return d && d->IsShow();
        },
        ct);
    co_await waiting;
    // The page and the dialog may both be gone after the wait, so each pointer is fetched again
    // before use.
    page = self.Get();
    if (!page) co_return;
    // Cleared whatever the outcome, so closing the dialog without Play lets the next tap open it
    // again.
    page->_picking = false;
    dialog = UILevelDialog::Instance();
    if (dialog && dialog->Result() == UILevelDialog::ResultType::Play && page->_result == ResultType::None) {
        page->_selectedDifficulty = dialog->SelectedDifficulty();
        page->_selectedLevel = dialog->Level();
        // Set last, after the level and difficulty it announces.
        page->_result = ResultType::SelectLevel;
    }
}

}  // namespace Game
