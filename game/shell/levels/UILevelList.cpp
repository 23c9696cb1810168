#include "game/shell/levels/UILevelList.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/level/LevelDifficulty.h"
#include "game/play/level/LevelGroup.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/levels/UILevelDialog.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

void UILevelList::Setup(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _content = engine::Ref<engine::Transform>(parts.Content);
    _starText = engine::Ref<engine::Text>(parts.StarText);
    engine::Ref<UILevelList> self(this);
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

void UILevelList::Show(int groupNo, int focusLevel) {
    const int first = LevelGroup::GetLevelBegin(groupNo);
    const int n = LevelGroup::GetLevelEnd(groupNo) - first + 1;
    auto* content = _content.Get();
    engine::Ref<UILevelList> self(this);
    // Cells are kept between shows and refitted to the group's size.
    while (static_cast<int>(_cells.size()) > n) {
        if (auto* button = _cells.back().Button.Get()) engine::Object::Destroy(button->GetGameObject());
        _cells.pop_back();
    }
    while (content && static_cast<int>(_cells.size()) < n) {
        const int index = static_cast<int>(_cells.size());
        const float x = 50 + 95.0f * static_cast<float>(index % Columns);
        const float y = 650 - 82.0f * static_cast<float>(index / Columns);
        auto parts = HomeUiKit::MakeLevelCell("LevelCell" + std::to_string(index + 1), content, {x, y}, {88, 76});
        auto* button = parts.Button;
        Cell cell;
        cell.Button = engine::Ref<UIMyButton>(button);
        cell.Text = engine::Ref<engine::Text>(parts.Number);
        for (std::size_t i = 0; i < parts.Stars.size(); ++i) cell.Stars[i] = engine::Ref<engine::Image>(parts.Stars[i]);
        cell.Lock = engine::Ref<engine::Image>(parts.Lock);
        _subscriptions.Add(button->OnTapObservable().Subscribe([self, index](const engine::Unit&) {
            auto* page = self.Get();
            if (!page || index >= static_cast<int>(page->_cells.size())) return;
            page->OnClick(page->_cells[static_cast<std::size_t>(index)].Level);
        }));
        _cells.push_back(cell);
    }
    _focusedLevel = 0;
    for (int i = 0; i < static_cast<int>(_cells.size()); ++i) {
        auto& cell = _cells[static_cast<std::size_t>(i)];
        const int level = first + i;
        cell.Level = level;
        cell.Open = LevelDifficulty::IsOpen(level, Difficulty::Normal);
        const std::array<bool, 3> completed{LevelDifficulty::IsCompleted(level, Difficulty::Normal),
                                            LevelDifficulty::IsCompleted(level, Difficulty::Hard),
                                            LevelDifficulty::IsCompleted(level, Difficulty::Expert)};
        auto* button = cell.Button.Get();
        if (button) button->SetInteractable(cell.Open);
        HomeUiKit::ShowLevelCell(button ? button->GetGameObject()->GetComponent<engine::Image>() : nullptr,
                                 cell.Text.Get(), cell.Stars, cell.Lock.Get(), level, cell.Open, completed);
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

void UILevelList::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

void UILevelList::OnClick(int level) {
    const Cell* cell = CellOf(level);
    if (!cell || !cell->Open || _picking || _result != ResultType::None) return;
    PickAsync(engine::Ref<UILevelList>(this), level, GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<void> UILevelList::PickAsync(engine::Ref<UILevelList> self, int level, engine::CancellationToken ct) {
    auto* dialog = UILevelDialog::Instance();
    auto* page = self.Get();
    if (!dialog || !page) co_return;
    page->_picking = true;
    dialog->Show(level);
    auto waiting = engine::WaitWhile(
        [] {
            auto* d = UILevelDialog::Instance();
            return d && d->IsShow();
        },
        ct);
    co_await waiting;
    page = self.Get();
    if (!page) co_return;
    page->_picking = false;
    dialog = UILevelDialog::Instance();
    if (dialog && dialog->Result() == UILevelDialog::ResultType::Play && page->_result == ResultType::None) {
        page->_selectedDifficulty = dialog->SelectedDifficulty();
        page->_selectedLevel = dialog->Level();
        page->_result = ResultType::SelectLevel;
    }
}

void UILevelList::OnBackClick() {
    if (_result == ResultType::None && !_picking) _result = ResultType::Back;
}

bool UILevelList::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

const UILevelList::Cell* UILevelList::CellOf(int level) const {
    for (auto& cell : _cells)
        if (cell.Level == level) return &cell;
    return nullptr;
}

UIMyButton* UILevelList::CellButton(int level) const {
    auto* cell = CellOf(level);
    return cell ? cell->Button.Get() : nullptr;
}
bool UILevelList::IsCellOpen(int level) const {
    auto* cell = CellOf(level);
    return cell && cell->Open;
}
std::string UILevelList::CellText(int level) const {
    auto* cell = CellOf(level);
    auto* text = cell ? cell->Text.Get() : nullptr;
    return text ? text->GetText() : std::string();
}

}  // namespace Game
