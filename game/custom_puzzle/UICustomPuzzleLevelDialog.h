#pragma once

// Play settings for a custom puzzle: a board shape and piece count on the piece-shape carousel
// (sorted by piece count, snapping to the item nearest its centre), the difficulty that choice
// has and its gem reward, rotation and grayscale switches (hidden), and Play. The opener shows it,
// waits while it is shown and reads Result and the selection; the shape and count are remembered
// with the template dialog's.

#include "engine/async/Task.h"
#include "engine/ui/Text.h"
#include "game/custom_puzzle/template_choice/PieceShapeCarouselChoice.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"

namespace Game {

class UIMyButton;
class UIMyToggle;
class UISimpleDialog;

class UICustomPuzzleLevelDialog : public SceneSingleton<UICustomPuzzleLevelDialog> {
public:
    enum class ResultType { None = 0, Play = 1 };
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        PieceShapeCarouselChoice::ItemFactory ShapeToggleTemplate;
        UIPieceShapeScroll* PieceShapeScroll = nullptr;
        UIMyButton* NormalPlayButton = nullptr;
        UIMyButton* HardPlayButton = nullptr;
        UIMyButton* ExpertPlayButton = nullptr;
        engine::Text* RewardText = nullptr;
        UIMyToggle* NormalTabToggle = nullptr;
        UIMyToggle* HardTabToggle = nullptr;
        UIMyToggle* ExpertTabToggle = nullptr;
        UIMyToggle* RotationToggle = nullptr;
        // Stands where the rotation switch would for shapes that cannot turn; unused here.
        engine::GameObject* RotationToggleDummyForNoRotation = nullptr;
        UIMyToggle* GrayScaleToggle = nullptr;
    };

    ENGINE_CLONEABLE(UICustomPuzzleLevelDialog)

    void Bind(const Parts& parts);

    void Show();
    void Hide();
    bool IsShow() const;
    void OnPlayButton();
    void RefreshDifficultyTab(Difficulty difficulty);
    void RefreshRewardText(Difficulty difficulty);
    // Glides the item to the centre; it is chosen when it gets there, none of those passed.
    void ScrollToShapeToggle(PieceShapeType shapeType, int count);
    // The first recommended item of the difficulty, else its first (the fewest pieces).
    void ScrollToRecommendShapeToggle(Difficulty difficulty);
    void OnTappedShapeToggle(PieceShapeType shapeType, int count) { ScrollToShapeToggle(shapeType, count); }
    void OnSelectedShapeToggle(PieceShapeType shapeType, int count, Difficulty difficulty);
    void OnTapDifficultyTab(Difficulty difficulty) { ScrollToRecommendShapeToggle(difficulty); }
    void OnTappedRotationToggle(bool on);
    void OnTappedGrayScaleToggle(bool on);
    void RefreshRotationSwitchButton(PieceShapeType) {}

    ResultType Result() const { return _result; }
    Difficulty SelectedDifficulty() const { return _selectedDifficulty; }
    PieceShapeType SelectedPieceShapeType() const { return _selectedShape; }
    int SelectedPieceCount() const { return _selectedCount; }
    bool IsRotationMode() const { return _isRotationMode; }
    bool IsGrayScaleMode() const { return _isGrayScaleMode; }
    std::string RewardText() const;
    PieceShapeCarouselChoice& Choice() { return _choice; }

protected:
    void Update() override;

private:
    using Self = engine::Ref<UICustomPuzzleLevelDialog>;
    static engine::Task<void> ScrollNextFrameAsync(Self self, engine::Ref<UIPieceShapeToggle> item);

    Parts _parts;
    PieceShapeCarouselChoice _choice;
    ResultType _result = ResultType::None;
    Difficulty _selectedDifficulty = Difficulty::Normal;
    PieceShapeType _selectedShape = PieceShapeType::Circle;
    int _selectedCount = 12;
    bool _isRotationMode = false;
    bool _isGrayScaleMode = false;
};

}  // namespace Game
