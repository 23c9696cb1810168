/*
 * Runs the play settings dialog: Bind wires the controls once, Show resets the result and restores
 * the saved shape and count, and the handlers keep the selection up to date until Hide. A tap on
 * an item or a difficulty tab only scrolls the carousel. The choice itself comes back through
 * OnSelectedShapeToggle, which stores it, saves it and refreshes the tab and the reward. Update
 * drives the carousel while the dialog is shown. The result and selection stay readable after
 * Hide, until the next Show.
 */
#include "game/custom_puzzle/UICustomPuzzleLevelDialog.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/core/Logging.h"
#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/play/level/PiecePattern.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

namespace {

// Data() is edited through a reference, so each change here is followed by Save().
SaveData::CustomPuzzleDataSaver& Saver() { return SaveData::CustomPuzzleDataSaver::Instance(); }

// A missing control counts as off.
bool IsOn(UIMyToggle* toggle) { return toggle && toggle->Toggle() && toggle->Toggle()->IsOn(); }

}  // namespace

void UICustomPuzzleLevelDialog::Bind(const Parts& parts) {
    _parts = parts;
    Self self(this);
    // The callbacks hold a Ref instead of this, so one that arrives after the dialog is gone does
    // nothing. The first callback starts a glide, the second records the choice.
    _choice.Setup(
        parts.PieceShapeScroll, parts.ShapeToggleTemplate,
        [self](PieceShapeType shape, int count) {
            if (auto* dialog = self.Get()) dialog->OnTappedShapeToggle(shape, count);
        },
        [self](PieceShapeType shape, int count, Difficulty difficulty) {
            if (auto* dialog = self.Get()) dialog->OnSelectedShapeToggle(shape, count, difficulty);
        });
    // Skips a control the scene leaves out. The action gets the dialog it should work on as an
    // argument, so the action lambdas need not capture it.
    auto onTap = [this](auto* control, std::function<void(UICustomPuzzleLevelDialog&)> action) {
        if (!control) return;
        Self owner(this);
        control->OnTapObservable()
            .Subscribe([owner, action](const engine::Unit&) {
                if (auto* dialog = owner.Get()) action(*dialog);
            })
            .AddTo(this);
    };
    // Every play button plays the carousel's difficulty, whichever was tapped.
    for (auto* play : {parts.NormalPlayButton, parts.HardPlayButton, parts.ExpertPlayButton})
        onTap(play, [](UICustomPuzzleLevelDialog& d) { d.OnPlayButton(); });
    const std::pair<UIMyToggle*, Difficulty> tabs[] = {{parts.NormalTabToggle, Difficulty::Normal},
                                                       {parts.HardTabToggle, Difficulty::Hard},
                                                       {parts.ExpertTabToggle, Difficulty::Expert}};
    // The difficulty is copied into the lambda, as the handler runs long after this loop has
    // ended.
    for (const auto& [tab, difficulty] : tabs)
        onTap(tab, [d = difficulty](UICustomPuzzleLevelDialog& dialog) { dialog.OnTapDifficultyTab(d); });
    // The switch is read when the tap is handled, so the handler gets the state the toggle has by
    // then.
    onTap(parts.RotationToggle,
          [](UICustomPuzzleLevelDialog& d) { d.OnTappedRotationToggle(IsOn(d._parts.RotationToggle)); });
    onTap(parts.GrayScaleToggle,
          [](UICustomPuzzleLevelDialog& d) { d.OnTappedGrayScaleToggle(IsOn(d._parts.GrayScaleToggle)); });
    if (parts.PieceShapeScroll)
        parts.PieceShapeScroll->OnStop().AddListener([self] {
            if (auto* dialog = self.Get()) dialog->_choice.OnStop();
        });
    // Closing goes through Hide(), which leaves _result alone: a dialog closed without Play reads
    // None.
    if (parts.Dialog) {
        parts.Dialog->SetIsClosingCallHideMethod(false);
        parts.Dialog->OnClose = [self] {
            if (auto* dialog = self.Get()) dialog->Hide();
        };
    }
}

void UICustomPuzzleLevelDialog::Show() {
    // Cleared first, or the Play of an earlier showing would be read as the answer to this one.
    _result = ResultType::None;
    const auto& record = Saver().Data();
    _selectedShape = record.SelectedPieceShapeTypeInDialog;
    _selectedCount = record.SelectedPieceCountInDialog;
    // The saved pair may have no pattern info. GetDifficulty is asked only when HasInfo says yes,
    // else the tab starts from Normal.
    _selectedDifficulty = PiecePattern::HasInfo(_selectedShape, _selectedCount)
                              ? PiecePattern::GetDifficulty(_selectedShape, _selectedCount)
                              : Difficulty::Normal;
    // The switches start off and hidden; what they were last time is not restored.
    _isRotationMode = false;
    _isGrayScaleMode = false;
    for (auto* toggle : {_parts.RotationToggle, _parts.GrayScaleToggle})
        if (toggle) {
            // Set without notifying, since this is a reset and not a choice by the player.
            if (toggle->Toggle()) toggle->Toggle()->SetIsOnWithoutNotify(false);
            toggle->GetGameObject()->SetActive(false);
        }
    _choice.ForgetNearest();
    _choice.Build(PiecePattern::GetPieceShapeInfoListAllDifficulty());
    // A saved pair no item matches leaves the first item on; the first check then chooses the
    // item in the centre.
    if (auto* saved = _choice.Find(_selectedShape, _selectedCount)) {
        _choice.SetWaitingTarget(saved);
        saved->TurnOn();
        // The item is turned on now but scrolled to a frame later, by a task nobody waits for.
        ScrollNextFrameAsync(Self(this), engine::Ref<UIPieceShapeToggle>(saved)).Forget();
    }
    if (_parts.Dialog) _parts.Dialog->Show();
}

// Static, with Refs for both arguments: the dialog or the item may be destroyed during the frame
// it waits, and then nothing is scrolled.
engine::Task<void> UICustomPuzzleLevelDialog::ScrollNextFrameAsync(Self self, engine::Ref<UIPieceShapeToggle> item) {
    auto waiting = engine::NextFrame();
    co_await waiting;
    auto* dialog = self.Get();
    if (!dialog || !item.Get()) co_return;
    dialog->_choice.ScrollTo(item.Get());
}

void UICustomPuzzleLevelDialog::Hide() {
    if (_parts.Dialog) _parts.Dialog->Hide();
}

bool UICustomPuzzleLevelDialog::IsShow() const { return _parts.Dialog && _parts.Dialog->IsShow(); }

// The result is set before hiding, because the opener reads it as soon as the dialog is no longer
// shown.
void UICustomPuzzleLevelDialog::OnPlayButton() {
    _result = ResultType::Play;
    Hide();
}

// Nothing is selected here. The selected fields change when the carousel reports the item through
// OnSelectedShapeToggle.
void UICustomPuzzleLevelDialog::ScrollToShapeToggle(PieceShapeType shapeType, int count) {
    _choice.OnTapped(shapeType, count);
}

void UICustomPuzzleLevelDialog::ScrollToRecommendShapeToggle(Difficulty difficulty) {
    UIPieceShapeToggle* first = _choice.RecommendedItem(difficulty);
    // The shape lists hold items of every difficulty; should one lack them, the tab stays put.
    if (!first) {
        Logging::Warning("No carousel item of difficulty " + engine::EnumName(difficulty));
        return;
    }
    _choice.ScrollTo(first);
}

// The difficulty passed in is ignored and looked up again from shape and count, so the three
// selected fields agree. The pair is saved at each selection, whether or not Play follows.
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

// Only Normal, Hard and Expert have a tab; another difficulty throws. A tab missing from the scene
// is skipped.
void UICustomPuzzleLevelDialog::RefreshDifficultyTab(Difficulty difficulty) {
    UIMyToggle* tab = nullptr;
    switch (difficulty) {
        case Difficulty::Normal: tab = _parts.NormalTabToggle; break;
        case Difficulty::Hard: tab = _parts.HardTabToggle; break;
        case Difficulty::Expert: tab = _parts.ExpertTabToggle; break;
        default: throw engine::ArgumentOutOfRangeException("difficulty");
    }
    if (tab) tab->TurnOn();
}

void UICustomPuzzleLevelDialog::RefreshRewardText(Difficulty difficulty) {
    if (_parts.RewardText) _parts.RewardText->SetText(std::to_string(Global::ClearReward(difficulty)));
}

std::string UICustomPuzzleLevelDialog::RewardText() const {
    return _parts.RewardText ? _parts.RewardText->GetText() : std::string();
}

// Both the field and the saved record are updated, but Show() starts from off whatever the record
// holds.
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

// The carousel is not ticked while the dialog is hidden.
void UICustomPuzzleLevelDialog::Update() {
    // A choice made by hand ticks and clicks; one reached by a glide does not.
    if (IsShow()) _choice.Tick(true);
}

}  // namespace Game
