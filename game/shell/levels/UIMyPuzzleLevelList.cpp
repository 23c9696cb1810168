#include "game/shell/levels/UIMyPuzzleLevelList.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/save_data/PuzzlePackDataSaver.h"
#include "game/play/level/LevelBuilder.h"
#include "game/play/level/LevelDifficulty.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/levels/UILevelDialog.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

void UIMyPuzzleLevelList::Setup(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _content = engine::Ref<engine::Transform>(parts.Content);
    _starText = engine::Ref<engine::Text>(parts.StarText);
    engine::Ref<UIMyPuzzleLevelList> self(this);
    if (parts.Dialog) {
        parts.Dialog->SetIsClosingCallHideMethod(false);
        parts.Dialog->OnClose = [self] {
            if (auto* page = self.Get()) page->OnBackClick();
        };
    }
    if (parts.BackButton)
        _subscriptions.Add(parts.BackButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            if (auto* page = self.Get()) page->OnBackClick();
        }));
}

void UIMyPuzzleLevelList::Show(Game::PuzzlePackKey key) {
    _puzzlePackKey = key;
    const int current = SaveData::PuzzlePackDataSaver::Instance().Data().GetCurrentLevel(key);
    const int n = LevelBuilder::GetPuzzlePackLevelNum(key);
    auto* content = _content.Get();
    engine::Ref<UIMyPuzzleLevelList> self(this);
    while (static_cast<int>(_cells.size()) > n) {
        if (auto* button = _cells.back().Button.Get()) engine::Object::Destroy(button->GetGameObject());
        _cells.pop_back();
    }
    while (content && static_cast<int>(_cells.size()) < n) {
        const int index = static_cast<int>(_cells.size());
        const float x = 50 + 95.0f * static_cast<float>(index % Columns);
        const float y = 650 - 82.0f * static_cast<float>(index / Columns);
        auto parts = HomeUiKit::MakeLevelCell("PackCell" + std::to_string(index + 1), content, {x, y}, {88, 76});
        auto* button = parts.Button;
        Cell cell;
        cell.Button = engine::Ref<UIMyButton>(button);
        cell.Text = engine::Ref<engine::Text>(parts.Number);
        for (std::size_t i = 0; i < parts.Stars.size(); ++i) cell.Stars[i] = engine::Ref<engine::Image>(parts.Stars[i]);
        cell.Lock = engine::Ref<engine::Image>(parts.Lock);
        _subscriptions.Add(button->OnTapObservable().Subscribe([self, index](const engine::Unit&) {
            if (auto* page = self.Get()) page->OnClick(index + 1);
        }));
        _cells.push_back(cell);
    }
    _focusedLevel = 0;
    int stars = 0;
    for (int level = 1; level <= static_cast<int>(_cells.size()); ++level) {
        auto& cell = _cells[static_cast<std::size_t>(level - 1)];
        cell.Open = LevelDifficulty::IsOpen(level, Difficulty::Normal, key);
        std::array<bool, 3> completed{};
        std::size_t d = 0;
        for (auto difficulty : {Difficulty::Normal, Difficulty::Hard, Difficulty::Expert}) {
            completed[d] = LevelDifficulty::IsCompleted(level, difficulty, key);
            stars += completed[d++] ? 1 : 0;
        }
        auto* button = cell.Button.Get();
        if (button) button->SetInteractable(cell.Open);
        HomeUiKit::ShowLevelCell(button ? button->GetGameObject()->GetComponent<engine::Image>() : nullptr,
                                 cell.Text.Get(), cell.Stars, cell.Lock.Get(), level, cell.Open, completed);
        if (level == current) _focusedLevel = level;
    }
    if (auto* text = _starText.Get()) text->SetText(engine::Format("{0}/{1}", stars, n * 3));
    _result = ResultType::None;
    _selectedDifficulty = Difficulty::Normal;
    if (auto* dialog = _dialog.Get()) dialog->ShowImmediately();
}

void UIMyPuzzleLevelList::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

void UIMyPuzzleLevelList::OnClick(int level) {
    if (!IsCellOpen(level) || _picking || _result != ResultType::None) return;
    PickAsync(engine::Ref<UIMyPuzzleLevelList>(this), level, GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<void> UIMyPuzzleLevelList::PickAsync(engine::Ref<UIMyPuzzleLevelList> self, int level,
                                                  engine::CancellationToken ct) {
    auto* dialog = UILevelDialog::Instance();
    auto* page = self.Get();
    if (!dialog || !page) co_return;
    page->_picking = true;
    if (auto* own = page->_dialog.Get()) own->SetBackButtonClosingEnabled(false);
    dialog->Show(level, page->_puzzlePackKey);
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
        page->_isGrayScaleMode = false;
        page->_isRotationMode = false;
        page->_result = ResultType::SelectLevel;
    }
}

void UIMyPuzzleLevelList::OnBackClick() {
    if (_result == ResultType::None && !_picking) _result = ResultType::Back;
}

bool UIMyPuzzleLevelList::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

UIMyButton* UIMyPuzzleLevelList::CellButton(int level) const {
    if (level < 1 || level > static_cast<int>(_cells.size())) return nullptr;
    return _cells[static_cast<std::size_t>(level - 1)].Button.Get();
}

bool UIMyPuzzleLevelList::IsCellOpen(int level) const {
    if (level < 1 || level > static_cast<int>(_cells.size())) return false;
    return _cells[static_cast<std::size_t>(level - 1)].Open;
}

std::string UIMyPuzzleLevelList::StarText() const {
    auto* text = _starText.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace Game
