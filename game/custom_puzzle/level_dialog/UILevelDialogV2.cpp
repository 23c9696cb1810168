/*
 * Drives the level start dialog through the parts given to Bind. Show fills the widgets from the
 * kept selection and rebuilds the carousel, and a frame later the carousel glides to the
 * recommended shape. While the dialog is open, Update lets _choice pick the nearest item, and
 * OnSelectedShapeToggle stores that choice and brings the tab, reward, play button and rotation
 * switch in line. Bind has to run before Show, because the carousel gets its item factory there.
 */
#include "game/custom_puzzle/level_dialog/UILevelDialogV2.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/catalogue/Global.h"
#include "game/play/level/BoardTemplateDefinition.h"
#include "game/play/level/LevelBuilder.h"
#include "game/play/level/LevelDifficulty.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

// Call this once per dialog: a second call would subscribe to the same controls again, and one tap
// would run its action twice.
void UILevelDialogV2::Bind(const Parts& parts) {
    _parts = parts;
    // The callbacks hold a Ref rather than this, so one that fires after the dialog is destroyed
    // gets null from Get() and does nothing.
    Self self(this);
    _choice.Setup(
        parts.PieceShapeScroll, parts.ShapeToggleTemplate,
        [self](PieceShapeType shape, int count) {
            if (auto* dialog = self.Get()) dialog->OnTappedShapeToggle(shape, count);
        },
        [self](PieceShapeType shape, int count, Difficulty difficulty) {
            if (auto* dialog = self.Get()) dialog->OnSelectedShapeToggle(shape, count, difficulty);
        });
    // The auto parameter lets one helper serve both UIMyButton and UIMyToggle. A null control is
    // passed over, and AddTo ties the subscription to this dialog.
    auto onTap = [this](auto* control, std::function<void(UILevelDialogV2&)> action) {
        if (!control) return;
        Self owner(this);
        control->OnTapObservable()
            .Subscribe([owner, action](const engine::Unit&) {
                if (auto* dialog = owner.Get()) action(*dialog);
            })
            .AddTo(this);
    };
    // The three buttons share one action, since the difficulty to play is already held in
    // _selectedDifficulty.
    for (auto* button : {parts.NormalPlayButton, parts.HardPlayButton, parts.ExpertPlayButton})
        onTap(button, [](UILevelDialogV2& dialog) { dialog.OnPlayButton(); });
    const std::pair<UIMyToggle*, Difficulty> tabs[] = {{parts.NormalTabToggle, Difficulty::Normal},
                                                       {parts.HardTabToggle, Difficulty::Hard},
                                                       {parts.ExpertTabToggle, Difficulty::Expert}};
    // The init capture copies the difficulty, so the stored callback does not depend on the local
    // array, which is gone once Bind returns.
    for (const auto& [tab, difficulty] : tabs)
        onTap(tab, [d = difficulty](UILevelDialogV2& dialog) { dialog.OnTapDifficultyTab(d); });
    onTap(parts.RotationToggle, [](UILevelDialogV2& dialog) {
        dialog.OnTappedRotationToggle(dialog._parts.RotationToggle->Toggle()->IsOn());
    });
    onTap(parts.GrayScaleToggle, [](UILevelDialogV2& dialog) {
        dialog.OnTappedGrayScaleToggle(dialog._parts.GrayScaleToggle->Toggle()->IsOn());
    });
    if (parts.PieceShapeScroll)
        parts.PieceShapeScroll->OnStop().AddListener([self] {
            if (auto* dialog = self.Get()) dialog->_choice.OnStop();
        });
    if (parts.Dialog) {
        parts.Dialog->SetIsClosingCallHideMethod(false);
        parts.Dialog->OnClose = [self] {
            if (auto* dialog = self.Get()) dialog->Hide();
        };
    }
}

bool UILevelDialogV2::IsShow() const { return _parts.Dialog && _parts.Dialog->IsShow(); }

void UILevelDialogV2::Show(int level) {
    _result = ResultType::None;
    _level = level;
    TurnOnTab(_selectedDifficulty);
    if (_parts.NormalStar) _parts.NormalStar->SetActive(LevelDifficulty::IsCompleted(level, Difficulty::Normal));
    if (_parts.HardStar) _parts.HardStar->SetActive(LevelDifficulty::IsCompleted(level, Difficulty::Hard));
    if (_parts.ExpertStar) _parts.ExpertStar->SetActive(LevelDifficulty::IsCompleted(level, Difficulty::Expert));
    // Must run before the switch is set below: if the kept shape is Circle or Trapezoid this
    // clears _isRotationMode, and the switch then receives the cleared value.
    RefreshRotationToggle(_selectedPieceShapeType);
    if (_parts.RotationToggle) _parts.RotationToggle->Toggle()->SetIsOnWithoutNotify(_isRotationMode);
    if (_parts.GrayScaleToggle) _parts.GrayScaleToggle->Toggle()->SetIsOnWithoutNotify(_isGrayScaleMode);
    RefreshReward(_selectedDifficulty);
    RefreshCarousel(level, _selectedDifficulty);
    if (_parts.LevelText) _parts.LevelText->SetText(engine::Format(ShellHooks::Localize("COMMON_LEVEL"), level));
    if (_parts.Dialog) _parts.Dialog->Show();
}

void UILevelDialogV2::RefreshCarousel(int level, Difficulty selectedDifficulty) {
    // Build reuses item objects, so the nearest item may be the same object showing another shape.
    // Without forgetting it, Tick would see no change and keep the previous level's selection.
    _choice.ForgetNearest();
    // A row is recommended when its shape and count name the template recommended at that row's
    // own difficulty, so a level can have one recommendation for each difficulty.
    _choice.Build(PiecePattern::GetPieceShapeInfoListAllDifficulty(level), [level](const PieceShapeInfo& info) {
        return LevelBuilder::GetRecommendedBoardTemplateName(level, info.Difficulty) ==
               BoardTemplateDefinition::GetBoardTemplateName(info.ShapeType, info.Count);
    });
    ScrollToRecommendedNextFrameAsync(Self(this), selectedDifficulty).Forget();
}

// Static, with the Ref copied into the coroutine, because the dialog may be destroyed during the
// wait. By the next frame Show has finished laying out the items and opening the dialog.
engine::Task<void> UILevelDialogV2::ScrollToRecommendedNextFrameAsync(Self self, Difficulty difficulty) {
    auto waiting = engine::NextFrame();
    co_await waiting;
    if (auto* dialog = self.Get()) dialog->ScrollToRecommended(difficulty);
}

void UILevelDialogV2::ScrollToRecommended(Difficulty difficulty) {
    UIPieceShapeToggle* first = _choice.RecommendedItem(difficulty);
    // A level whose list has no item of this difficulty throws here, while a missing scroll just
    // skips the glide.
    if (!first)
        throw engine::IndexOutOfRangeException("No carousel item of difficulty " + engine::EnumName(difficulty));
    if (auto* scroll = _choice.Scroll()) scroll->ScrollToTargetObject(first->GetGameObject());
}

// Sets the tab without raising its change event. A value outside the three difficulties throws
// even when no tabs are bound.
void UILevelDialogV2::TurnOnTab(Difficulty difficulty) {
    UIMyToggle* tab = nullptr;
    switch (difficulty) {
        case Difficulty::Normal: tab = _parts.NormalTabToggle; break;
        case Difficulty::Hard: tab = _parts.HardTabToggle; break;
        case Difficulty::Expert: tab = _parts.ExpertTabToggle; break;
        default: throw engine::ArgumentOutOfRangeException("difficulty");
    }
    if (tab) tab->Toggle()->SetIsOnWithoutNotify(true);
}

// For a shape without rotation the switch gives way to the dummy and the mode is cleared, not
// remembered: with rotation on, going from Square to Circle and back to Square ends with it off.
void UILevelDialogV2::RefreshRotationToggle(PieceShapeType shapeType) {
    const bool noRotation = shapeType == PieceShapeType::Circle || shapeType == PieceShapeType::Trapezoid;
    if (_parts.RotationToggle) _parts.RotationToggle->GetGameObject()->SetActive(!noRotation);
    if (_parts.RotationToggleDummyForNoRotation) _parts.RotationToggleDummyForNoRotation->SetActive(noRotation);
    if (noRotation)
        _isRotationMode = false;
    else if (_parts.RotationToggle)
        _parts.RotationToggle->Toggle()->SetIsOnWithoutNotify(_isRotationMode);
}

void UILevelDialogV2::RefreshReward(Difficulty difficulty) {
    if (_parts.RewardText) _parts.RewardText->SetText(std::to_string(Global::ClearReward(difficulty)));
    // Each difficulty has its own play button; the chosen one shows.
    const std::pair<UIMyButton*, Difficulty> buttons[] = {{_parts.NormalPlayButton, Difficulty::Normal},
                                                          {_parts.HardPlayButton, Difficulty::Hard},
                                                          {_parts.ExpertPlayButton, Difficulty::Expert}};
    for (const auto& [button, d] : buttons)
        if (button) button->GetGameObject()->SetActive(d == difficulty);
}

void UILevelDialogV2::OnPlayButton() {
    // Set before hiding, so code that sees the dialog closed already reads Play. The dialog's
    // OnClose goes straight to Hide and leaves None.
    _result = ResultType::Play;
    Hide();
}

// Leaves _selectedDifficulty alone; it changes once an item is selected.
void UILevelDialogV2::OnTapDifficultyTab(Difficulty difficulty) { ScrollToRecommended(difficulty); }

// A shape and count that are not in the carousel are ignored.
void UILevelDialogV2::OnTappedShapeToggle(PieceShapeType shapeType, int count) {
    if (auto* item = _choice.Find(shapeType, count); item && _choice.Scroll())
        _choice.Scroll()->ScrollToTargetObject(item->GetGameObject());
}

// Shape, count and difficulty are written together here, so they describe the same item. Nothing
// here scrolls, so a selection does not start another glide.
void UILevelDialogV2::OnSelectedShapeToggle(PieceShapeType shapeType, int count, Difficulty difficulty) {
    _selectedPieceShapeType = shapeType;
    _selectedPieceCount = count;
    _selectedDifficulty = difficulty;
    TurnOnTab(difficulty);
    RefreshReward(difficulty);
    RefreshRotationToggle(shapeType);
}

void UILevelDialogV2::OnTappedRotationToggle(bool isOn) { _isRotationMode = isOn; }
void UILevelDialogV2::OnTappedGrayScaleToggle(bool isOn) { _isGrayScaleMode = isOn; }

void UILevelDialogV2::Hide() {
    if (_parts.Dialog) _parts.Dialog->Hide();
}

void UILevelDialogV2::Update() {
    // A hidden dialog keeps its selection untouched, and false turns off the haptic and sound of a
    // choice made by hand.
    if (IsShow()) _choice.Tick(false);
}

}  // namespace Game
