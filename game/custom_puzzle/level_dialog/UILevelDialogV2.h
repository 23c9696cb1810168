/*
 * Declares the dialog's state, the widgets it drives and the handlers its controls call. The
 * caller binds the parts once, calls Show with a level and, after the dialog closes, reads Result
 * and the selection getters. Hide leaves those values in place, so they can still be read
 * afterwards and serve as the start of the next Show.
 */
#pragma once

#include <array>

#include "engine/ui/Text.h"
#include "game/custom_puzzle/template_choice/PieceShapeCarouselChoice.h"
#include "game/foundation/core/SceneSingleton.h"

namespace Game {

class UIMyButton;
class UIMyToggle;
class UISimpleDialog;

// A level start dialog in which the difficulty follows from the chosen board shape: a carousel of
// shapes and piece counts, difficulty tabs that glide to their recommended shape, and rotation
// and grayscale switches. The choice stays from one show to the next.
class UILevelDialogV2 : public SceneSingleton<UILevelDialogV2> {
public:
    // None covers both a dialog that is still open and one closed without playing, so check IsShow
    // before taking it as a cancel.
    enum class ResultType { None = 0, Play = 1 };

    // A pointer left null drops that widget from the dialog; the rest keeps working.
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        engine::Text* LevelText = nullptr;
        // Called for each item the carousel lacks. An empty function throws as soon as a level
        // needs a new item.
        PieceShapeCarouselChoice::ItemFactory ShapeToggleTemplate;
        UIPieceShapeScroll* PieceShapeScroll = nullptr;
        engine::GameObject* NormalStar = nullptr;
        engine::GameObject* HardStar = nullptr;
        engine::GameObject* ExpertStar = nullptr;
        UIMyButton* NormalPlayButton = nullptr;
        UIMyButton* HardPlayButton = nullptr;
        UIMyButton* ExpertPlayButton = nullptr;
        engine::Text* RewardText = nullptr;
        UIMyToggle* NormalTabToggle = nullptr;
        UIMyToggle* HardTabToggle = nullptr;
        UIMyToggle* ExpertTabToggle = nullptr;
        UIMyToggle* RotationToggle = nullptr;
        UIMyToggle* GrayScaleToggle = nullptr;
        engine::GameObject* RotationToggleDummyForNoRotation = nullptr;
    };

    ENGINE_CLONEABLE(UILevelDialogV2)

    void Bind(const Parts& parts);
    void Show(int level);
    void Hide();
    bool IsShow() const;

    ResultType Result() const { return _result; }
    int Level() const { return _level; }
    Difficulty SelectedDifficulty() const { return _selectedDifficulty; }
    PieceShapeType SelectedPieceShapeType() const { return _selectedPieceShapeType; }
    int SelectedPieceCount() const { return _selectedPieceCount; }
    bool IsRotationMode() const { return _isRotationMode; }
    bool IsGrayScaleMode() const { return _isGrayScaleMode; }
    // Hands out the live carousel object, not a copy; calling Setup on it would replace the
    // callbacks installed by Bind.
    PieceShapeCarouselChoice& Choice() { return _choice; }

    void OnPlayButton();
    void OnTapDifficultyTab(Difficulty difficulty);
    void OnTappedShapeToggle(PieceShapeType shapeType, int count);
    void OnSelectedShapeToggle(PieceShapeType shapeType, int count, Difficulty difficulty);
    void OnTappedRotationToggle(bool isOn);
    void OnTappedGrayScaleToggle(bool isOn);

protected:
    void Update() override;

private:
    using Self = engine::Ref<UILevelDialogV2>;
    static engine::Task<void> ScrollToRecommendedNextFrameAsync(Self self, Difficulty difficulty);
    void ScrollToRecommended(Difficulty difficulty);
    void TurnOnTab(Difficulty difficulty);
    void RefreshRotationToggle(PieceShapeType shapeType);
    void RefreshReward(Difficulty difficulty);
    void RefreshCarousel(int level, Difficulty selectedDifficulty);

    Parts _parts;
    PieceShapeCarouselChoice _choice;
    ResultType _result = ResultType::None;
    int _level = 0;
    // These defaults serve the first Show, before an item has been selected: Normal decides the
    // tab and reward, and Square keeps the rotation switch visible.
    Difficulty _selectedDifficulty = Difficulty::Normal;
    PieceShapeType _selectedPieceShapeType = PieceShapeType::Square;
    // Stays 0 until the first selection; Show does not set it.
    int _selectedPieceCount = 0;
    // Cleared by selecting a Circle or Trapezoid too, not just by a tap on the switch.
    bool _isRotationMode = false;
    bool _isGrayScaleMode = false;
};

}  // namespace Game
