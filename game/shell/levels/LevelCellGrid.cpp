/*
 * Keeps a row-by-row list of cells in which the index fixes a cell's place and ShowCell decides
 * its level. Fit has to create the cells before ShowCell can fill them, and the lookups by level
 * search what ShowCell last recorded.
 */
#include "game/shell/levels/LevelCellGrid.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

void LevelCellGrid::Fit(engine::Transform* content, int count, const std::string& namePrefix,
                        const std::function<void(int index)>& onTap, engine::CompositeDisposable& subscriptions) {
    // Cells go from the end, so those that stay keep their index, position and name.
    while (Size() > count) {
        if (auto* button = _cells.back().Button.Get()) engine::Object::Destroy(button->GetGameObject());
        _cells.pop_back();
    }
    while (content && Size() < count) {
        const int index = Size();
        // Index 7 is column 2 of row 1, giving x = 50 + 190 = 240 and y = 650 - 82 = 568; its name
        // ends in 8.
        const float x = 50 + 95.0f * static_cast<float>(index % Columns);
        const float y = 650 - 82.0f * static_cast<float>(index / Columns);
        auto parts = HomeUiKit::MakeLevelCell(namePrefix + std::to_string(index + 1), content, {x, y}, {88, 76});
        Cell cell;
        cell.Button = engine::Ref<UIMyButton>(parts.Button);
        cell.Text = engine::Ref<engine::Text>(parts.Number);
        for (std::size_t i = 0; i < parts.Stars.size(); ++i) cell.Stars[i] = engine::Ref<engine::Image>(parts.Stars[i]);
        cell.Lock = engine::Ref<engine::Image>(parts.Lock);
        // The handler passes the index because the level behind a cell can change with each
        // ShowCell. A cell kept by a later Fit still calls the onTap it was built with.
        subscriptions.Add(
            parts.Button->OnTapObservable().Subscribe([onTap, index](const engine::Unit&) { onTap(index); }));
        _cells.push_back(cell);
    }
}

void LevelCellGrid::ShowCell(int index, int level, bool open, const std::array<bool, 3>& completed) {
    if (index < 0 || index >= Size()) return;
    auto& cell = _cells[static_cast<std::size_t>(index)];
    cell.Level = level;
    cell.Open = open;
    auto* button = cell.Button.Get();
    if (button) button->SetInteractable(open);
    HomeUiKit::ShowLevelCell(button ? button->GetGameObject()->GetComponent<engine::Image>() : nullptr, cell.Text.Get(),
                             cell.Stars, cell.Lock.Get(), level, open, completed);
}

int LevelCellGrid::LevelAt(int index) const {
    return index >= 0 && index < Size() ? _cells[static_cast<std::size_t>(index)].Level : 0;
}

// The first match in index order wins. A cell not yet filled by ShowCell has level 0, so a search
// for 0 can find it.
const LevelCellGrid::Cell* LevelCellGrid::CellOf(int level) const {
    for (auto& cell : _cells)
        if (cell.Level == level) return &cell;
    return nullptr;
}

UIMyButton* LevelCellGrid::CellButton(int level) const {
    auto* cell = CellOf(level);
    return cell ? cell->Button.Get() : nullptr;
}

bool LevelCellGrid::IsCellOpen(int level) const {
    auto* cell = CellOf(level);
    return cell && cell->Open;
}

std::string LevelCellGrid::CellText(int level) const {
    auto* cell = CellOf(level);
    auto* text = cell ? cell->Text.Get() : nullptr;
    return text ? text->GetText() : std::string();
}

void BindLevelPageBack(UISimpleDialog* dialog, UIMyButton* backButton, std::function<void()> onBack,
                       engine::CompositeDisposable& subscriptions) {
    if (dialog) {
        // OnClose is replaced on each call, whereas the back button gains another subscription, so
        // clear the old subscriptions before binding again.
        dialog->SetIsClosingCallHideMethod(false);
        dialog->OnClose = onBack;
    }
    if (backButton)
        subscriptions.Add(backButton->OnTapObservable().Subscribe([onBack](const engine::Unit&) { onBack(); }));
}

}  // namespace Game
