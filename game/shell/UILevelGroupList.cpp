/*
 * Runs a page listing level groups as a column of buttons and records one outcome in _result: a
 * selected group or a step back. Setup wires the dialog and the back button and has to come before
 * Show, since cells are built only under a live content transform. Show fits the number of cells
 * to the number of groups, refreshes them and clears _result. The first accepted tap then sets
 * _result, and later ones are ignored until Show runs again.
 */
#include "game/shell/UILevelGroupList.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationManager.h"
#include "game/play/LevelGroup.h"
#include "game/shell/HomeUiKit.h"
#include "game/shell/UIMyButton.h"
#include "game/shell/UISimpleDialog.h"

namespace Game {

void UILevelGroupList::Setup(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _content = engine::Ref<engine::Transform>(parts.Content);
    // The callbacks hold this Ref and test it on each call instead of capturing a bare this, so a
    // tap or close arriving after the page is gone does nothing.
    engine::Ref<UILevelGroupList> self(this);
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

void UILevelGroupList::FitCells(int count) {
    auto* content = _content.Get();
    if (!content) return;
    engine::Ref<UILevelGroupList> self(this);
    // Only missing cells are built, each subscribed once; index i always belongs to group i + 1.
    // With 3 cells and a count of 5, this adds groups 4 and 5.
    while (static_cast<int>(_cells.size()) < count) {
        const int groupNo = static_cast<int>(_cells.size()) + 1;
        // Rows step down by 110 from y 640, so group 3 sits at 420 and 96-high buttons leave a gap
        // of 14. The empty text makes Button add no label of its own.
        auto* button = HomeUiKit::Button("Group" + std::to_string(groupNo), content,
                                         {240, 640 - 110.0f * (groupNo - 1)}, {440, 96}, HomeUiKit::Blue, "");
        Cell cell;
        cell.Button = engine::Ref<UIMyButton>(button);
        auto* titleBox = HomeUiKit::Rect("Title", button->GetTransform(), {170, 48}, {320, 96});
        cell.Title = engine::Ref<engine::Text>(
            HomeUiKit::Label(titleBox, "", 28, engine::Color(1, 1, 1, 1), engine::TextAnchor::MiddleLeft));
        auto* starsBox = HomeUiKit::Rect("Stars", button->GetTransform(), {375, 48}, {110, 96});
        cell.Stars = engine::Ref<engine::Text>(HomeUiKit::Label(starsBox, "", 24, engine::Color(1, 1, 1, 1)));
        _subscriptions.Add(button->OnTapObservable().Subscribe([self, groupNo](const engine::Unit&) {
            if (auto* page = self.Get()) page->OnClick(groupNo);
        }));
        _cells.push_back(cell);
    }
    // Surplus cells are switched off rather than destroyed, so a later, larger count can show them
    // again.
    for (std::size_t i = 0; i < _cells.size(); ++i)
        if (auto* button = _cells[i].Button.Get()) button->GetGameObject()->SetActive(static_cast<int>(i) < count);
}

void UILevelGroupList::Show(int targetGroupNo) {
    if (auto* dialog = _dialog.Get()) dialog->ShowImmediately();
    const int groups = LevelGroup::MaxGroupNum();
    _centeredGroupNo = 1;
    // A target that is out of range or still locked leaves the centred group at 1.
    for (int g = 1; g <= groups; ++g)
        if (g == targetGroupNo && LevelGroup::IsOpen(g)) {
            _centeredGroupNo = g;
            break;
        }
    FitCells(groups);
    for (int g = 1; g <= groups; ++g) {
        auto& cell = _cells[static_cast<std::size_t>(g - 1)];
        const int stars = LevelGroup::CalcStarNumInGroup(g);
        const int maxStars = LevelGroup::GetMaxStarNumInGroup(g);
        const bool open = LevelGroup::IsOpen(g);
        // Full stars are tested before openness, so Perfect wins whenever the maximum is reached;
        // the title suffix and the button's interactability still follow open alone.
        cell.Look = stars >= maxStars ? CellLook::Perfect : open ? CellLook::Open : CellLook::Locked;
        if (auto* title = cell.Title.Get())
            title->SetText(engine::Format(LocalizationManager::Instance().Get("LEVELS_NAME"), LevelGroup::GetLevelBegin(g),
                                          LevelGroup::GetLevelEnd(g)) +
                           (open ? "" : "  (locked)"));
        if (auto* text = cell.Stars.Get()) text->SetText(engine::Format("{0}/{1}", stars, maxStars));
        if (auto* button = cell.Button.Get()) {
            button->SetInteractable(open);
            auto* image = button->GetGameObject()->GetComponent<engine::Image>();
            if (image)
                image->SetColor(cell.Look == CellLook::Perfect ? HomeUiKit::Yellow
                                : cell.Look == CellLook::Open  ? HomeUiKit::Blue
                                                               : HomeUiKit::Grey);
        }
    }
    _result = ResultType::None;
}

void UILevelGroupList::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

void UILevelGroupList::OnClick(int groupNo) {
    // Openness is checked again here, so the rule does not rest on the button's interactable state
    // alone.
    if (_result != ResultType::None || !LevelGroup::IsOpen(groupNo)) return;
    _selectedGroupNo = groupNo;
    _result = ResultType::SelectLevel;
}

void UILevelGroupList::OnBackClick() {
    // Both the dialog's OnClose and the back button end up here; a close that follows a selection
    // must not overwrite it.
    if (_result == ResultType::None) _result = ResultType::Back;
}

bool UILevelGroupList::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

UILevelGroupList::CellLook UILevelGroupList::LookOf(int groupNo) const {
    // Group numbers start at 1 and at() throws for 0 or for a number beyond the built cells. A
    // cell switched off by a smaller count still answers with its last look.
    return _cells.at(static_cast<std::size_t>(groupNo - 1)).Look;
}
std::string UILevelGroupList::CellTitle(int groupNo) const {
    auto* text = _cells.at(static_cast<std::size_t>(groupNo - 1)).Title.Get();
    return text ? text->GetText() : std::string();
}
std::string UILevelGroupList::CellStars(int groupNo) const {
    auto* text = _cells.at(static_cast<std::size_t>(groupNo - 1)).Stars.Get();
    return text ? text->GetText() : std::string();
}
UIMyButton* UILevelGroupList::CellButton(int groupNo) const {
    return _cells.at(static_cast<std::size_t>(groupNo - 1)).Button.Get();
}

}  // namespace Game
