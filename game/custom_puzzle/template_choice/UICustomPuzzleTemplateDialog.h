/*
 * Declares the dialog through which a caller picks a shape and piece count for a picture. The
 * caller binds the widgets, calls Show, and once IsShow turns false reads Result and the selected
 * pair. The pair follows every selection, so it is a confirmed choice only when Result is Create.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture2D.h"
#include "game/custom_puzzle/template_choice/PieceShapeCarouselChoice.h"
#include "game/custom_puzzle/template_choice/UIPuzzleTemplatePreview.h"
#include "game/foundation/core/SceneSingleton.h"

namespace Game {

class UIMyButton;
class UISimpleDialog;

// The create flow's choice of a new picture's board template: the piece-shape carousel over a
// live preview of the cut. The last choice is kept in the custom puzzle record.
class UICustomPuzzleTemplateDialog : public SceneSingleton<UICustomPuzzleTemplateDialog> {
public:
    // None stands both for a dialog still open and for one closed without the create button.
    enum class ResultType { None = 0, Create = 1 };

    // Borrowed pointers: Bind copies the struct and nothing here deletes the widgets, so the scene
    // has to keep them alive as long as the dialog uses them.
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        PieceShapeCarouselChoice::ItemFactory ShapeToggleTemplate;
        UIMyButton* CreateButton = nullptr;
        engine::GameObject* NormalSelectFrame = nullptr;
        engine::GameObject* HardSelectFrame = nullptr;
        engine::GameObject* ExpertSelectFrame = nullptr;
        UIPieceShapeScroll* PieceShapeScroll = nullptr;
        UIPuzzleTemplatePreview* UITemplatePreview = nullptr;
    };

    ENGINE_CLONEABLE(UICustomPuzzleTemplateDialog)

    void Bind(const Parts& parts);
    void Show(std::string textureName, std::shared_ptr<engine::Texture2D> puzzleTexture);
    void Hide();
    bool IsShow() const;

    ResultType Result() const { return _result; }
    PieceShapeType SelectedPieceShapeType() const { return _selectedPieceShapeType; }
    int SelectedPieceCount() const { return _selectedPieceCount; }
    std::string PreviewTextureName() const;
    PieceShapeCarouselChoice& Choice() { return _choice; }
    UIPuzzleTemplatePreview* Preview() const { return _parts.UITemplatePreview; }

    // Also the entry point for the carousel choice's selection callback; it writes the save
    // record, so calling it has a lasting effect.
    void OnSelected(PieceShapeType shapeType, int count, Difficulty difficulty);

protected:
    void Update() override;

private:
    using Self = engine::Ref<UICustomPuzzleTemplateDialog>;
    static engine::Task<void> ScrollNextFrameAsync(Self self, engine::Ref<UIPieceShapeToggle> item);
    void ShowFrame(Difficulty difficulty);

    Parts _parts;
    PieceShapeCarouselChoice _choice;
    ResultType _result = ResultType::None;
    // This pair is visible only until the first Show, which overwrites both fields from the saved
    // record.
    PieceShapeType _selectedPieceShapeType = PieceShapeType::Circle;
    int _selectedPieceCount = 12;
};

}  // namespace Game
