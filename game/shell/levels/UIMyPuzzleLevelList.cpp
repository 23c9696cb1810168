/*
 * Fills the page for one puzzle pack and turns a tap on a cell into a level start dialog. Show
 * stores the pack key, lays out the cells, counts the stars and clears the last pick; OnClick
 * relies on that cleared state, so Show has to run before taps count.
 */
#include "game/shell/levels/UIMyPuzzleLevelList.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/foundation/save_data/PuzzlePackDataSaver.h"
#include "game/play/level/LevelBuilder.h"
#include "game/play/level/LevelDifficulty.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/levels/UILevelDialog.h"

namespace Game {

void UIMyPuzzleLevelList::Show(Game::PuzzlePackKey key) {
    _puzzlePackKey = key;
    const int current = SaveData::PuzzlePackDataSaver::Instance().Data().GetCurrentLevel(key);
    const int n = LevelBuilder::GetPuzzlePackLevelNum(key);
    auto* content = _content.Get();
    engine::Ref<UIMyPuzzleLevelList> self(this);
    // The handler holds a Ref and checks it, so a tap that outlives the page does nothing. Cells
    // count from 0 and levels from 1: cell 0 is level 1.
    _grid.Fit(
        content, n, "PackCell",
        [self](int index) {
            if (auto* page = self.Get()) page->OnClick(index + 1);
        },
        _subscriptions);
    // Stays 0 when the pack's current level matches none of the cells.
    _focusedLevel = 0;
    int stars = 0;
    for (int level = 1; level <= _grid.Size(); ++level) {
        std::array<bool, 3> completed{};
        std::size_t d = 0;
        for (auto difficulty : {Difficulty::Normal, Difficulty::Hard, Difficulty::Expert}) {
            completed[d] = LevelDifficulty::IsCompleted(level, difficulty, key);
            stars += completed[d++] ? 1 : 0;
        }
        // A cell counts as open by its Normal difficulty alone.
        _grid.ShowCell(level - 1, level, LevelDifficulty::IsOpen(level, Difficulty::Normal, key), completed);
        if (level == current) _focusedLevel = level;
    }
    if (auto* text = _starText.Get()) text->SetText(engine::Format("{0}/{1}", stars, n * 3));
    _result = ResultType::None;
    _selectedDifficulty = Difficulty::Normal;
    if (auto* dialog = _dialog.Get()) dialog->ShowImmediately();
}

void UIMyPuzzleLevelList::OnClick(int level) {
    // One pick at a time: a tap is dropped while a dialog is up or once a result is set.
    if (!IsCellOpen(level) || _picking || _result != ResultType::None) return;
    const auto key = _puzzlePackKey;
    PickThroughDialogAsync(
        engine::Ref<UIMyPuzzleLevelList>(this), [level, key](UILevelDialog& dialog) { dialog.Show(level, key); },
        GetCancellationTokenOnDestroy())
        .Forget();
}

std::string UIMyPuzzleLevelList::StarText() const {
    auto* text = _starText.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace Game
