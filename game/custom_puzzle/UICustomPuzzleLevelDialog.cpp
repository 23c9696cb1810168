#include "game/custom_puzzle/UICustomPuzzleLevelDialog.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/play/level/PiecePattern.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

namespace {

constexpr float ItemWidth = 104;
constexpr float ItemGap = 8;

SaveData::CustomPuzzleDataSaver& Saver() { return SaveData::CustomPuzzleDataSaver::Instance(); }

bool IsOn(const engine::Ref<UIMyToggle>& toggle) {
    auto* t = toggle.Get();
    return t && t->Toggle() && t->Toggle()->IsOn();
}

}  // namespace

void UICustomPuzzleLevelDialog::Bind(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _scroll = engine::Ref<engine::ScrollRect>(parts.ShapeScroll);
    _root = engine::Ref<engine::RectTransform>(parts.ShapeListRoot);
    _makeShapeToggle = parts.MakeShapeToggle;
    _rewardText = engine::Ref<engine::Text>(parts.RewardText);
    _normalTab = engine::Ref<UIMyToggle>(parts.NormalTabToggle);
    _hardTab = engine::Ref<UIMyToggle>(parts.HardTabToggle);
    _expertTab = engine::Ref<UIMyToggle>(parts.ExpertTabToggle);
    _rotation = engine::Ref<UIMyToggle>(parts.RotationToggle);
    _grayScale = engine::Ref<UIMyToggle>(parts.GrayScaleToggle);
    engine::Ref<UICustomPuzzleLevelDialog> self(this);
    auto onTap = [this, self](auto* control, std::function<void(UICustomPuzzleLevelDialog&)> action) {
        if (!control) return;
        _subscriptions.Add(control->OnTapObservable().Subscribe([self, action](const engine::Unit&) {
            if (auto* d = self.Get()) action(*d);
        }));
    };
    for (auto* play : {parts.NormalPlayButton, parts.HardPlayButton, parts.ExpertPlayButton})
        onTap(play, [](UICustomPuzzleLevelDialog& d) { d.OnPlayButton(); });
    onTap(parts.NormalTabToggle, [](UICustomPuzzleLevelDialog& d) { d.OnTapDifficultyTab(Difficulty::Normal); });
    onTap(parts.HardTabToggle, [](UICustomPuzzleLevelDialog& d) { d.OnTapDifficultyTab(Difficulty::Hard); });
    onTap(parts.ExpertTabToggle, [](UICustomPuzzleLevelDialog& d) { d.OnTapDifficultyTab(Difficulty::Expert); });
    onTap(parts.RotationToggle, [](UICustomPuzzleLevelDialog& d) { d.OnTappedRotationToggle(IsOn(d._rotation)); });
    onTap(parts.GrayScaleToggle, [](UICustomPuzzleLevelDialog& d) { d.OnTappedGrayScaleToggle(IsOn(d._grayScale)); });
}

void UICustomPuzzleLevelDialog::BuildItems() {
    auto rows = PiecePattern::GetPieceShapeInfoListAllDifficulty();
    // Left to right by piece count; equal counts keep the rows' order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PieceShapeInfo& a, const PieceShapeInfo& b) { return a.Count < b.Count; });
    auto* root = _root.Get();
    if (_items.empty() && root && _makeShapeToggle) {
        engine::Ref<UICustomPuzzleLevelDialog> self(this);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& row = rows[i];
            auto* toggle = _makeShapeToggle(root, row.ShapeType, row.Count, row.Difficulty);
            if (!toggle) continue;
            if (auto* rect = dynamic_cast<engine::RectTransform*>(toggle->GetTransform())) {
                rect->SetAnchors({0, 0.5f}, {0, 0.5f});
                rect->SetAnchoredPosition({ItemGap + ItemWidth / 2 + static_cast<float>(i) * (ItemWidth + ItemGap), 0});
            }
            const auto shape = row.ShapeType;
            const int count = row.Count;
            _subscriptions.Add(toggle->OnTapObservable().Subscribe([self, shape, count](const engine::Unit&) {
                if (auto* d = self.Get()) d->OnTappedShapeToggle(shape, count);
            }));
            _items.push_back({engine::Ref<UIMyToggle>(toggle), row.ShapeType, row.Count, row.Difficulty});
        }
        root->SetSizeDelta({ItemGap + static_cast<float>(_items.size()) * (ItemWidth + ItemGap), root->SizeDelta().y});
    }
}

void UICustomPuzzleLevelDialog::Show() {
    _result = ResultType::None;
    const auto& record = Saver().Data();
    _selectedShape = record.SelectedPieceShapeTypeInDialog;
    _selectedCount = record.SelectedPieceCountInDialog;
    _selectedDifficulty = PiecePattern::HasInfo(_selectedShape, _selectedCount)
                              ? PiecePattern::GetDifficulty(_selectedShape, _selectedCount)
                              : Difficulty::Normal;
    // The switches start off and hidden; what they were last time is not restored.
    _isRotationMode = false;
    _isGrayScaleMode = false;
    for (auto* toggle : {_rotation.Get(), _grayScale.Get()})
        if (toggle) {
            if (toggle->Toggle()) toggle->Toggle()->SetIsOnWithoutNotify(false);
            toggle->GetGameObject()->SetActive(false);
        }
    BuildItems();
    bool found = false;
    for (const auto& item : _items)
        if (item.Shape == _selectedShape && item.Count == _selectedCount) {
            Select(item);
            found = true;
            break;
        }
    if (!found && !_items.empty()) Select(_items.front());
    if (auto* dialog = _dialog.Get()) dialog->Show();
}

void UICustomPuzzleLevelDialog::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

bool UICustomPuzzleLevelDialog::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

void UICustomPuzzleLevelDialog::OnPlayButton() {
    _result = ResultType::Play;
    Hide();
}

void UICustomPuzzleLevelDialog::CentreOn(const Item& item) {
    auto* scroll = _scroll.Get();
    auto* root = _root.Get();
    auto* rect = item.Toggle.Get() ? dynamic_cast<engine::RectTransform*>(item.Toggle->GetTransform()) : nullptr;
    auto* view = scroll ? dynamic_cast<engine::RectTransform*>(scroll->GetTransform()) : nullptr;
    if (!scroll || !root || !rect || !view) return;
    const float room = root->SizeDelta().x - view->Size().x;
    if (room <= 0) return;
    const float x = std::clamp((rect->AnchoredPosition().x - view->Size().x / 2) / room, 0.0f, 1.0f);
    scroll->SetNormalizedPosition({x, scroll->NormalizedPosition().y});
}

void UICustomPuzzleLevelDialog::Select(const Item& item) {
    CentreOn(item);
    if (auto* toggle = item.Toggle.Get()) toggle->TurnOn();
    OnSelectedShapeToggle(item.Shape, item.Count, item.Difficulty);
}

void UICustomPuzzleLevelDialog::ScrollToShapeToggle(PieceShapeType shapeType, int count) {
    for (const auto& item : _items)
        if (item.Shape == shapeType && item.Count == count) {
            Select(item);
            return;
        }
}

void UICustomPuzzleLevelDialog::ScrollToRecommendShapeToggle(Difficulty difficulty) {
    // No choice is marked recommended here, so the first of the difficulty (the fewest pieces).
    for (const auto& item : _items)
        if (item.Difficulty == difficulty) {
            Select(item);
            return;
        }
}

void UICustomPuzzleLevelDialog::OnSelectedShapeToggle(PieceShapeType shapeType, int count, Difficulty) {
    _selectedShape = shapeType;
    _selectedCount = count;
    _selectedDifficulty = PiecePattern::GetDifficulty(shapeType, count);
    auto& record = Saver().Data();
    record.SelectedPieceShapeTypeInDialog = shapeType;
    record.SelectedPieceCountInDialog = count;
    Saver().Save();
    RefreshDifficultyTab(_selectedDifficulty);
    RefreshRewardText(_selectedDifficulty);
}

void UICustomPuzzleLevelDialog::RefreshDifficultyTab(Difficulty difficulty) {
    engine::Ref<UIMyToggle>* tab = nullptr;
    switch (difficulty) {
        case Difficulty::Normal: tab = &_normalTab; break;
        case Difficulty::Hard: tab = &_hardTab; break;
        case Difficulty::Expert: tab = &_expertTab; break;
        default: throw engine::ArgumentOutOfRangeException("difficulty");
    }
    if (auto* t = tab->Get()) t->TurnOn();
}

void UICustomPuzzleLevelDialog::RefreshRewardText(Difficulty difficulty) {
    int reward = Global::NormalReward;
    if (difficulty == Difficulty::Hard) reward = Global::HardReward;
    if (difficulty == Difficulty::Expert) reward = Global::ExpertReward;
    if (auto* text = _rewardText.Get()) text->SetText(std::to_string(reward));
}

std::string UICustomPuzzleLevelDialog::RewardText() const {
    auto* text = _rewardText.Get();
    return text ? text->GetText() : std::string();
}

void UICustomPuzzleLevelDialog::OnTappedRotationToggle(bool on) {
    _isRotationMode = on;
    Saver().Data().IsRotationModeInDialog = on;
    Saver().Save();
}

void UICustomPuzzleLevelDialog::OnTappedGrayScaleToggle(bool on) {
    _isGrayScaleMode = on;
    Saver().Data().IsGrayscaleModeInDialog = on;
    Saver().Save();
}

}  // namespace Game
