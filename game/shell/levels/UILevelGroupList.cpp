/*
 * Runs the page of level groups, from opening the list on a group to deciding whether the player
 * picked one or went back. Show hands the provider a click callback and a start position, and the
 * cells report their group number back into OnClick. The first decision is kept in the result
 * until the next Show clears it. The cell queries at the end look up live cells by group number
 * rather than keeping pointers to them.
 */
#include "game/shell/levels/UILevelGroupList.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/play/level/LevelGroup.h"
#include "game/shell/controls/RecyclingListProvider.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/levels/LevelCellGrid.h"
#include "game/shell/levels/UILevelGroupListContent.h"

namespace Game {

void UILevelGroupList::Setup(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _provider = engine::Ref<RecyclingListProvider>(parts.Provider);
    engine::Ref<UILevelGroupList> self(this);
    BindLevelPageBack(
        parts.Dialog, parts.BackButton,
        [self] {
            if (auto* page = self.Get()) page->OnBackClick();
        },
        _subscriptions);
}

void UILevelGroupList::Show(int targetGroupNo) {
    if (auto* dialog = _dialog.Get()) dialog->ShowImmediately();
    const int groups = LevelGroup::MaxGroupNum();
    _centeredGroupNo = 1;
    // A target that is closed, below 1 or past the last group matches nothing here, so the list
    // falls back to group 1.
    for (int g = 1; g <= groups; ++g)
        if (g == targetGroupNo && LevelGroup::IsOpen(g)) {
            _centeredGroupNo = g;
            break;
        }
    if (auto* provider = _provider.Get()) {
        engine::Ref<UILevelGroupList> self(this);
        // The provider takes a position counted from zero while groups count from 1, so group 3 is
        // passed as 2. The callback receives a group number and needs no conversion.
        provider->UpdateConstraintCount(
            [self](int groupNo) {
                if (auto* page = self.Get()) page->OnClick(groupNo);
            },
            _centeredGroupNo - 1);
    }
    // Taps and the back key work again from here; after an earlier decision both are ignored until
    // this reset.
    _result = ResultType::None;
}

void UILevelGroupList::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

void UILevelGroupList::OnClick(int groupNo) {
    if (_result != ResultType::None) return;
    if (!LevelGroup::IsOpen(groupNo)) {
        auto* message = UIMessageDialog::Instance();
        // One explanation at a time: a second tap must not queue the same message again.
        if (!message || (_lockedMessage && message->IsShowing(*_lockedMessage))) return;
        // The ticket is kept so that the next tap on a closed group can ask whether this very
        // message is still showing. The result stays None, so the list remains usable.
        _lockedMessage = message->ShowMessageAndCloseDialog(LockedMessage(groupNo), nullptr);
        return;
    }
    _selectedGroupNo = groupNo;
    _result = ResultType::SelectLevel;
}

void UILevelGroupList::OnBackClick() {
    if (_result == ResultType::None) _result = ResultType::Back;
}

bool UILevelGroupList::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

UILevelGroupListContent* UILevelGroupList::Cell(int groupNo) const {
    // Searches on every call, because a recycled cell can change its group number and a remembered
    // pointer could then stand for another group.
    for (auto* cell : engine::FindObjectsByType<UILevelGroupListContent>())
        if (cell->GroupNo() == groupNo) return cell;
    return nullptr;
}

UILevelGroupList::CellLook UILevelGroupList::LookOf(int groupNo) const {
    auto* cell = Cell(groupNo);
    // A group without a cell also reports Locked, so this answer alone does not prove that the
    // group is closed.
    if (!cell) return CellLook::Locked;
    switch (cell->CellLook()) {
        case UILevelGroupListContent::Look::Perfect: return CellLook::Perfect;
        case UILevelGroupListContent::Look::Open: return CellLook::Open;
        case UILevelGroupListContent::Look::Locked: break;
    }
    return CellLook::Locked;
}

std::string UILevelGroupList::CellTitle(int groupNo) const {
    auto* cell = Cell(groupNo);
    return cell ? cell->TitleText() : std::string();
}

std::string UILevelGroupList::CellStars(int groupNo) const {
    auto* cell = Cell(groupNo);
    return cell ? cell->StarText() : std::string();
}

std::string UILevelGroupList::LockedMessage(int groupNo) {
    // A group opens once the player's level reaches its first level, that is when the level
    // before it is cleared.
    const int begin = LevelGroup::GetLevelBegin(groupNo);
    // For a group running from 41 to 80 the message gets 40, the level to clear, then 41 and 80 as
    // the range.
    return engine::Format(LocalizationManager::Instance().Get("LEVELS_LOCKED_MESSAGE"), begin - 1, begin,
                          LevelGroup::GetLevelEnd(groupNo));
}

UIMyButton* UILevelGroupList::CellButton(int groupNo) const {
    auto* cell = Cell(groupNo);
    return cell ? cell->GetComponent<UIMyButton>() : nullptr;
}

}  // namespace Game
