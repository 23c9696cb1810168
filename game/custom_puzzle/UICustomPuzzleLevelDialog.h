#pragma once

// Play settings for a custom puzzle: a board shape and piece count from the row of every choice
// (sorted by piece count), the difficulty that choice has and its gem reward, rotation and
// grayscale switches (hidden), and Play. The opener shows it, waits while it is shown and reads
// Result and the selection; the shape and count are remembered with the template dialog's.

#include <functional>
#include <string>
#include <vector>

#include "engine/rx/Disposable.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace Game {

class UIMyButton;
class UIMyToggle;
class UISimpleDialog;

class UICustomPuzzleLevelDialog : public SceneSingleton<UICustomPuzzleLevelDialog> {
public:
    enum class ResultType { None = 0, Play = 1 };
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        engine::ScrollRect* ShapeScroll = nullptr;
        engine::RectTransform* ShapeListRoot = nullptr;
        // One choice under the list root, showing the shape and the count.
        std::function<UIMyToggle*(engine::Transform*, PieceShapeType, int, Game::Difficulty)> MakeShapeToggle;
        UIMyButton* NormalPlayButton = nullptr;
        UIMyButton* HardPlayButton = nullptr;
        UIMyButton* ExpertPlayButton = nullptr;
        engine::Text* RewardText = nullptr;
        UIMyToggle* NormalTabToggle = nullptr;
        UIMyToggle* HardTabToggle = nullptr;
        UIMyToggle* ExpertTabToggle = nullptr;
        UIMyToggle* RotationToggle = nullptr;
        UIMyToggle* GrayScaleToggle = nullptr;
    };
    void Bind(const Parts& parts);

    void Show();
    void Hide();
    bool IsShow() const;
    void OnPlayButton();
    void RefreshDifficultyTab(Game::Difficulty difficulty);
    void RefreshRewardText(Game::Difficulty difficulty);
    void ScrollToShapeToggle(PieceShapeType shapeType, int count);
    void ScrollToRecommendShapeToggle(Game::Difficulty difficulty);
    void OnTappedShapeToggle(PieceShapeType shapeType, int count) { ScrollToShapeToggle(shapeType, count); }
    void OnSelectedShapeToggle(PieceShapeType shapeType, int count, Game::Difficulty difficulty);
    void OnTapDifficultyTab(Game::Difficulty difficulty) { ScrollToRecommendShapeToggle(difficulty); }
    void OnTappedRotationToggle(bool on);
    void OnTappedGrayScaleToggle(bool on);
    void RefreshRotationSwitchButton(PieceShapeType) {}

    ResultType Result() const { return _result; }
    Game::Difficulty SelectedDifficulty() const { return _selectedDifficulty; }
    PieceShapeType SelectedPieceShapeType() const { return _selectedShape; }
    int SelectedPieceCount() const { return _selectedCount; }
    bool IsRotationMode() const { return _isRotationMode; }
    bool IsGrayScaleMode() const { return _isGrayScaleMode; }
    std::string RewardText() const;

private:
    struct Item {
        engine::Ref<UIMyToggle> Toggle;
        PieceShapeType Shape;
        int Count;
        Game::Difficulty Difficulty;
    };
    void BuildItems();
    void Select(const Item& item);
    void CentreOn(const Item& item);

    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<engine::RectTransform> _root;
    std::function<UIMyToggle*(engine::Transform*, PieceShapeType, int, Game::Difficulty)> _makeShapeToggle;
    engine::Ref<engine::Text> _rewardText;
    engine::Ref<UIMyToggle> _normalTab, _hardTab, _expertTab, _rotation, _grayScale;
    std::vector<Item> _items;
    ResultType _result = ResultType::None;
    Game::Difficulty _selectedDifficulty = Game::Difficulty::Normal;
    PieceShapeType _selectedShape = PieceShapeType::Circle;
    int _selectedCount = 12;
    bool _isRotationMode = false;
    bool _isGrayScaleMode = false;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace Game
