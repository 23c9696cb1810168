/*
 * Runs the choice of a board template from opening to close. Show starts from the saved shape and
 * count, builds the carousel and opens the preview; taps and scroll stops then go to the choice
 * object, which reports back through OnSelected. OnSelected keeps the pair in the fields and the
 * save record and re-cuts the preview. Bind has to come before Show, since it supplies the widgets
 * and the callbacks that all of this runs on.
 */
#include "game/custom_puzzle/template_choice/UICustomPuzzleTemplateDialog.h"

#include "engine/async/FrameWaits.h"
#include "engine/core/GameObject.h"
#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/play/level/BoardTemplateDefinition.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

void UICustomPuzzleTemplateDialog::Bind(const Parts& parts) {
    _parts = parts;
    // The callbacks capture a Ref and look it up on every call, so one that fires after the dialog
    // is gone does nothing.
    Self self(this);
    _choice.Setup(
        parts.PieceShapeScroll, parts.ShapeToggleTemplate,
        [self](PieceShapeType shape, int count) {
            if (auto* dialog = self.Get()) dialog->_choice.OnTapped(shape, count);
        },
        [self](PieceShapeType shape, int count, Difficulty difficulty) {
            if (auto* dialog = self.Get()) dialog->OnSelected(shape, count, difficulty);
        });
    if (parts.CreateButton)
        parts.CreateButton->OnTapObservable()
            .Subscribe([self](const engine::Unit&) {
                auto* dialog = self.Get();
                if (!dialog) return;
                // Set before Hide, so code that sees the dialog closed already finds Create. A
                // close request goes straight to Hide and leaves the None that Show wrote.
                dialog->_result = ResultType::Create;
                dialog->Hide();
            })
            .AddTo(this);
    if (parts.PieceShapeScroll)
        parts.PieceShapeScroll->OnStop().AddListener([self] {
            if (auto* dialog = self.Get()) dialog->_choice.OnStop();
        });
    if (parts.Dialog) {
        // The close request must come through this class's Hide, because the dialog hiding itself
        // would leave the preview up.
        parts.Dialog->SetIsClosingCallHideMethod(false);
        parts.Dialog->OnClose = [self] {
            if (auto* dialog = self.Get()) dialog->Hide();
        };
    }
}

bool UICustomPuzzleTemplateDialog::IsShow() const { return _parts.Dialog && _parts.Dialog->IsShow(); }

std::string UICustomPuzzleTemplateDialog::PreviewTextureName() const {
    return _parts.UITemplatePreview ? _parts.UITemplatePreview->TextureName() : std::string();
}

void UICustomPuzzleTemplateDialog::Show(std::string textureName, std::shared_ptr<engine::Texture2D> puzzleTexture) {
    _result = ResultType::None;
    const auto& record = SaveData::CustomPuzzleDataSaver::Instance().Data();
    _selectedPieceShapeType = record.SelectedPieceShapeTypeInDialog;
    _selectedPieceCount = record.SelectedPieceCountInDialog;
    // The saved pair may be missing from the pattern table, so it is looked up before its
    // difficulty is asked for; a missing one lights the Normal frame.
    const Difficulty difficulty = PiecePattern::HasInfo(_selectedPieceShapeType, _selectedPieceCount)
                                      ? PiecePattern::GetDifficulty(_selectedPieceShapeType, _selectedPieceCount)
                                      : Difficulty::Normal;
    _choice.ForgetNearest();
    _choice.Build(PiecePattern::GetPieceShapeInfoListAllDifficulty());
    ShowFrame(difficulty);
    // With no item for the saved pair, nothing is turned on or scrolled to here.
    if (auto* saved = _choice.Find(_selectedPieceShapeType, _selectedPieceCount)) {
        _choice.SetWaitingTarget(saved);
        // TurnOn calls the item's selection callback before it returns, so the waiting target is
        // already set by then.
        saved->TurnOn();
        ScrollNextFrameAsync(Self(this), engine::Ref<UIPieceShapeToggle>(saved)).Forget();
    }
    if (auto* preview = _parts.UITemplatePreview) {
        std::string templateName;
        // The template name is read after TurnOn, from the fields as they stand then. The lookup
        // throws for a pair it does not know.
        try {
            templateName = BoardTemplateDefinition::GetBoardTemplateName(_selectedPieceShapeType, _selectedPieceCount);
        } catch (const std::exception&) {
            // A saved pair outside the table: the first item's template, as the first check will choose.
            const auto items = _choice.Items();
            if (!items.empty())
                templateName =
                    BoardTemplateDefinition::GetBoardTemplateName(items[0]->ShapeType(), items[0]->PieceCount());
        }
        preview->Show(std::move(textureName), std::move(puzzleTexture), templateName);
    }
    if (_parts.Dialog) _parts.Dialog->Show();
}

// Static, with both Refs taken by value: the coroutine keeps its own copies across the frame it
// waits, and either the dialog or the item may be gone when it resumes.
engine::Task<void> UICustomPuzzleTemplateDialog::ScrollNextFrameAsync(Self self, engine::Ref<UIPieceShapeToggle> item) {
    auto waiting = engine::NextFrame();
    co_await waiting;
    auto* dialog = self.Get();
    if (!dialog || !item.Get()) co_return;
    dialog->_choice.ScrollTo(item.Get());
}

void UICustomPuzzleTemplateDialog::OnSelected(PieceShapeType shapeType, int count, Difficulty difficulty) {
    _selectedPieceShapeType = shapeType;
    _selectedPieceCount = count;
    auto& saver = SaveData::CustomPuzzleDataSaver::Instance();
    saver.Data().SelectedPieceShapeTypeInDialog = shapeType;
    saver.Data().SelectedPieceCountInDialog = count;
    // Saved on every selection, not on Create, so a choice is remembered even when the dialog is
    // then closed without creating.
    saver.Save();
    ShowFrame(difficulty);
    // While Show is still preparing a hidden preview there is nothing to re-cut; Show passes the
    // template name itself when it opens the preview.
    if (auto* preview = _parts.UITemplatePreview; preview && preview->IsShow())
        preview->ChangeBoardTemplate(BoardTemplateDefinition::GetBoardTemplateName(shapeType, count));
}

// Each frame is compared on its own, so turning one on also turns the other two off.
void UICustomPuzzleTemplateDialog::ShowFrame(Difficulty difficulty) {
    if (_parts.NormalSelectFrame) _parts.NormalSelectFrame->SetActive(difficulty == Difficulty::Normal);
    if (_parts.HardSelectFrame) _parts.HardSelectFrame->SetActive(difficulty == Difficulty::Hard);
    if (_parts.ExpertSelectFrame) _parts.ExpertSelectFrame->SetActive(difficulty == Difficulty::Expert);
}

void UICustomPuzzleTemplateDialog::Hide() {
    if (_parts.UITemplatePreview) _parts.UITemplatePreview->Hide();
    if (_parts.Dialog) _parts.Dialog->Hide();
}

void UICustomPuzzleTemplateDialog::Update() {
    // The carousel choice advances only while the dialog is up; without a bound Dialog, IsShow is
    // false and it never ticks.
    if (IsShow()) _choice.Tick(true);
}

}  // namespace Game
